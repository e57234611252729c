#!/usr/bin/env bash
# The two small programs that only ever show one box, under Xvfb with openbox: a program
# that faults waits while tavrik-crash-report shows "An Exception Has Occured" and ends
# once it is closed, and whose text is kept in the activity log, in English and in German;
# welkin shows "Quorvane" for a program that is not there.
# Usage: report_boxes_x11_test.sh CRASH_PROBE CRASH_REPORT WELKIN
set -euo pipefail
probe=$1
report=$2
welkin=$3

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-boxes
start_x_session
export XDG_RUNTIME_DIR="$scratch/run" XDG_STATE_HOME="$scratch/state"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Presses Return in window $1 (its default button is OK).
press_ok() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers Return
}
# Waits up to 10 s for process $1 to end and sets $status to its exit status. (Not in a
# subshell: only this shell can wait for its children.)
wait_end() {
  status=0
  wait_exit "$1" 10 || status=$?
  [ "$status" != 124 ] || fail "process $1 did not end after its box was closed"
}

# language|caption|the report's start: in English and in the language of LANGUAGE.
while IFS='|' read -r language caption says; do
  LANGUAGE=$language "$probe" write-null "$report" >"$scratch/probe.log" 2>&1 &
  probe_pid=$!
  pids+=("$probe_pid")
  box=$(wait_window "$caption") || fail "$language: no crash report box"
  sleep 0.5
  kill -0 "$probe_pid" 2>/dev/null || fail "$language: the faulting program did not wait for its report"
  press_ok "$box"
  wait_end "$probe_pid"
  [ "$status" = 139 ] || fail "$language: the faulting program ended with $status, not 139"
  grep -qF "] crash report: $says" "$XDG_STATE_HOME/tavrik/tavrik.log" ||
    fail "$language: the crash report is not in the log"
done <<'EOF'
en|An Exception Has Occured|The thread tried to read from or write to a virtual address
de|Eine Ausnahme ist aufgetreten|Der Thread hat versucht, an einer virtuellen Adresse zu lesen
EOF

"$welkin" "$scratch/no such program" >"$scratch/welkin.log" 2>&1 &
welkin_pid=$!
pids+=("$welkin_pid")
box=$(wait_window "Quorvane") || fail "no welkin box"
press_ok "$box"
wait_end "$welkin_pid"
[ "$status" = 0 ] || fail "welkin ended with $status"
echo "PASS"
