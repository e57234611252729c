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
start_x_session() { start_x_session_of 1024x768; }
# The same with a screen of $1 (WIDTHxHEIGHT) pixels; a test may start a second session
# on another size, which then takes over DISPLAY.
start_x_session_of() {
  rm -f "$scratch/display" "$scratch/openbox-ready"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.out" 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$scratch/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM
  # Windows mapped before the window manager runs may stay unmanaged; wait for it.
  openbox --startup "touch $scratch/openbox-ready" >"$scratch/openbox.out" 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do [ -e "$scratch/openbox-ready" ] && break; sleep 0.1; done
  [ -e "$scratch/openbox-ready" ] || fail "openbox did not start"
}

# Settings, data, state (the program's log) and runtime folders in the scratch folder; the
# introduction already seen.
use_scratch_home() {
  export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
  export XDG_STATE_HOME="$scratch/state"
  mkdir -p "$XDG_CONFIG_HOME/Quorvane" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf '[Settings]\nIntroMsg=0\n' >"$XDG_CONFIG_HOME/Quorvane/Tavrik.ini"
}

# A private session bus with the notification service $1 on it, which logs each
# notification to $2 ("notify<TAB>app<TAB>summary<TAB>body"); sets DBUS_SESSION_BUS_ADDRESS.
start_notification_service() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus-address" >"$scratch/bus.out" 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do [ -s "$scratch/bus-address" ] && break; sleep 0.1; done
  [ -s "$scratch/bus-address" ] || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  : >"$2"
  "$1" "$2" >"$scratch/notifications.out" 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do grep -qx ready "$scratch/notifications.out" && break; sleep 0.1; done
  grep -qx ready "$scratch/notifications.out" || fail "the notification service did not start"
}

# Starts the key logger $1 with a window titled $2 that logs to $3, and gives it the focus.
start_key_logger() {
  "$1" "$2" "$3" &
  pids+=($!)
  focus_window "$2" || fail "the client window did not come up"
}

# Starts the program of folder $1 on the macro file $2, its output in tavrik.log, and waits
# for its main window (titled by the file's name); sets tavrik_pid and main (the window).
start_tavrik() {
  "$1/tavrik" "$2" >"$scratch/tavrik.log" 2>&1 &
  tavrik_pid=$!
  pids+=("$tavrik_pid")
  # shellcheck disable=SC2034 # main is for the test that sources this
  main=$(wait_window "$(basename "$2" .tvx) - Tavrik") || fail "the main window did not appear"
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

# Runs the command $2... every tenth of a second until it succeeds (status 0) or $1
# seconds have passed (status 1).
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The text that the key logger's log $1 received, each Backspace taking back one character;
# a carriage return shows as "|" and a line feed as "~". Read from the "char" lines (the
# bytes a key typed, as Latin-1) or, with key_log_lines=text, from the "text" lines (the
# character of the key's keysym in UTF-8, for layouts whose characters lie beyond Latin-1).
typed() {
  python3 - "$1" "${key_log_lines:-char}" <<'PY'
import sys
path, kind = sys.argv[1], sys.argv[2]
text = []
try:
    lines = open(path).read().splitlines()
except FileNotFoundError:
    lines = []
for line in lines:
    parts = line.split()
    if len(parts) < 2 or parts[0] != kind:
        continue
    data = bytes.fromhex(parts[1])
    for ch in data.decode("latin-1") if kind == "char" else data.decode("utf-8", "replace"):
        if ch == "\b":
            if text:
                text.pop()
        else:
            text.append(ch)
print("".join(text).replace("\r", "|").replace("\n", "~"))
PY
}
typed_is() { [ "$(typed "$1")" = "$2" ]; }
# Waits up to $3 seconds (default 15) for the text of log $1 to be $2; says what it got
# when it is not.
wait_typed() {
  wait_until "${3:-15}" typed_is "$1" "$2" && return 0
  echo "typed: '$(typed "$1")', wanted '$2'" >&2
  return 1
}

# Waits up to 10 s for the text of log $1 to have grown by at least $2 characters.
wait_grown() {
  local start
  start=$(typed "$1")
  wait_until 10 typed_longer "$1" $((${#start} + $2))
}
typed_longer() {
  local text
  text=$(typed "$1")
  [ "${#text}" -ge "$2" ]
}
# Succeeds when the text of log $1 stays the same for a second.
stays_still() {
  local now
  now=$(typed "$1")
  sleep 1
  [ "$now" = "$(typed "$1")" ]
}
# Checks a stop key against a macro that types "u" until it is stopped: hot key $2 starts
# it in the window that logs to $1, it repeats, key $3 stops it, and it stays stopped.
# Fails naming case $4 otherwise.
check_stop_key() {
  local before repeats
  before=$(typed "$1")
  xdotool key --clearmodifiers "$2"
  wait_grown "$1" 2 || fail "$4: the until-stopped macro did not repeat"
  xdotool key "$3"
  wait_until 10 stays_still "$1" || fail "$4: the macro went on after the stop key"
  repeats=$(typed "$1")
  repeats=${repeats#"$before"}
  [[ $repeats =~ ^uu+$ ]] || fail "$4: the until-stopped macro typed '$repeats'"
}

# Waits up to $3 seconds (default 15) for file $1 to hold the line $2.
wait_file_line() { wait_until "${3:-15}" grep -qsxF -- "$2" "$1"; }

activate_window() {
  local id
  id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
  [ -n "$id" ] && xdotool windowactivate --sync "$id" >/dev/null 2>&1
}
# Waits up to $2 seconds (default 15) for a window named exactly $1 and gives it the focus.
focus_window() { wait_until "${2:-15}" activate_window "$1"; }

window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Waits up to $2 seconds (default 20) for the window with id $1 to be the active window.
wait_active() { wait_until "${2:-20}" window_active "$1"; }

window_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Waits up to $2 seconds (default 15) until no visible window is named exactly $1.
wait_gone() { wait_until "${2:-15}" window_gone "$1"; }

# Presses keys in the window that has the focus, then gives the program a moment to act
# on them before the next key.
key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
