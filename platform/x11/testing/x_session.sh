# shellcheck shell=bash
# Sourced by the end-to-end test scripts: a scratch folder, the processes a test started
# (killed by their ids at exit), a private Xvfb display with openbox, and a scratch home
# for the program's settings.

# begin_test NAME: the scratch folder `scratch`, the list `pids`, and the exit trap.
begin_test() {
  scratch=$(mktemp -d "/tmp/$1-XXXXXX")
  pids=()
  trap end_test EXIT
}
end_test() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
# Prints the reason and every log of the scratch folder, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch"/*.log; do echo "== $log" >&2; cat "$log" >&2; done
  xdotool search --name . getwindowname %@ >&2 2>/dev/null || true
  exit 1
}

# Xvfb on a display it picks itself and reports, so parallel tests never share one, then
# openbox; sets DISPLAY.
start_x_session() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.out" 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$scratch/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # Windows mapped before the window manager runs may stay unmanaged; wait for it.
  openbox --startup "touch $scratch/openbox-ready" >"$scratch/openbox.out" 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do [ -e "$scratch/openbox-ready" ] && break; sleep 0.1; done
  [ -e "$scratch/openbox-ready" ] || fail "openbox did not start"
}

# Settings, data and runtime folders in the scratch folder; the introduction already seen.
use_scratch_home() {
  export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
  mkdir -p "$XDG_CONFIG_HOME/Quorvane" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf '[Settings]\nIntroMsg=0\n' >"$XDG_CONFIG_HOME/Quorvane/Tavrik.ini"
}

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

# Waits up to $2 seconds (default 15) for process $1, a child of this shell, to end;
# gives its exit status, or 124 when it is still running.
wait_exit() {
  local tenths=$(( ${2:-15} * 10 ))
  for _ in $(seq "$tenths"); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
    sleep 0.1
  done
  return 124
}
