#!/usr/bin/env bash
# The two small programs that only ever show one box, under Xvfb with openbox: a program
# that faults waits while tavrik-crash-report shows "An Exception Has Occured" and ends
# once it is closed; welkin shows "Quorvane" for a program that is not there.
# Usage: report_boxes_x11_test.sh CRASH_PROBE CRASH_REPORT WELKIN
set -euo pipefail
probe=$1
report=$2
welkin=$3

scratch=$(mktemp -d /tmp/tavrik-boxes-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch"/*.log; do echo "== $log" >&2; cat "$log" >&2; done
  exit 1
}

display=
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Waits up to 20 s for a visible window named exactly $1; prints its id.
wait_window() {
  for _ in $(seq 200); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
# Presses Return in window $1 (its default button is OK).
press_ok() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers Return
}
# Waits up to 10 s for process $1 to end and sets $status to its exit status. (Not in a
# subshell: only this shell can wait for its children.)
wait_end() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then fail "process $1 did not end after its box was closed"; fi
  status=0
  wait "$1" || status=$?
  return 0
}

"$probe" write-null "$report" >"$scratch/probe.log" 2>&1 &
probe_pid=$!
pids+=("$probe_pid")
box=$(wait_window "An Exception Has Occured") || fail "no crash report box"
sleep 0.5
kill -0 "$probe_pid" 2>/dev/null || fail "the faulting program did not wait for its report"
press_ok "$box"
wait_end "$probe_pid"
[ "$status" = 139 ] || fail "the faulting program ended with $status, not 139"

"$welkin" "$scratch/no such program" >"$scratch/welkin.log" 2>&1 &
welkin_pid=$!
pids+=("$welkin_pid")
box=$(wait_window "Quorvane") || fail "no welkin box"
press_ok "$box"
wait_end "$welkin_pid"
[ "$status" = 0 ] || fail "welkin ended with $status"
echo "PASS"
