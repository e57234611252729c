#!/usr/bin/env bash
# The program's start-up words and its activity log, driven under Xvfb as a person would:
#   - a session (start with --verbose, load, hide, play a macro by its hot key into another
#     window, end as the session ends, which saves) leaves its story in
#     $XDG_STATE_HOME/tavrik/tavrik.log, one stamped line per entry;
#   - a file named on the command line that does not exist is a new, empty list of that
#     name, said on standard error and in the status line, and no file is left behind;
#   - on a Wayland session the program still starts (on X11 through XWayland) and says
#     what works there, on standard error and once in a box the user can turn off;
#   - a log that cannot be written is said on standard error and the program runs on.
# Leaves screenshots in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: activity_log_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS SCREENSHOT
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
screenshot_tool=$4
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-activity-log
start_x_session
use_scratch_home

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "$screenshot_tool" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}

activity="$XDG_STATE_HOME/tavrik/tavrik.log"
list="$scratch/Logged.tvx"
tab=$'\t'
"$make_macros" "$list" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}says hello${tab}${tab}1205${tab}1${tab}hello
EOF_MACROS

# Starts the program with the arguments $2..., its output in $scratch/$1.out; sets main.
start_program() {
  local output=$1
  shift
  "$tavrik" "$@" >"$scratch/$output.out" 2>&1 &
  main=$!
  pids+=("$main")
}
# Ends the program as the session does (SIGTERM: saved as File > Exit saves).
end_program() {
  kill -s TERM "$main"
  local status=0
  wait_exit "$main" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}
# The line numbers of the log entries that hold $1; fails the test when there is none.
entry_line() {
  local line
  line=$(grep -nF -- "] $1" "$activity" | head -n 1 | cut -d: -f1)
  [ -n "$line" ] || { cat "$activity" >&2; fail "the log has no entry '$1'"; }
  echo "$line"
}

# The session: start, load, hide (no tray: minimised, triggers armed), play, end.
start_key_logger "$key_logger" "Log Target" "$scratch/typed.log"
start_program session --verbose "$list"
window=$(wait_window "Logged - Tavrik") || fail "the main window did not appear"
xdotool windowactivate --sync "$window" key alt+F4
focus_window "Log Target" || fail "the client window took no focus"
wait_until 10 grep -qF "] armed the triggers" "$activity" || fail "the triggers were not armed"
key ctrl+alt+k
wait_typed "$scratch/typed.log" "hello" || fail "the macro did not play"
wait_until 10 grep -qF '] finished "Ctrl + Alt + K"' "$activity" || fail "the end of the macro was not logged"
end_program

previous=0
for entry in "Tavrik 5.0 started: tavrik --verbose $list; X11 session; Qt " \
  "loaded \"$list\": 1 macros" \
  "armed the triggers: 1 hot keys of 1 macros" \
  "trigger fired: \"Ctrl + Alt + K\" (says hello)" \
  "playing \"Ctrl + Alt + K\" (says hello)" \
  "round 1 of the run: " \
  "finished \"Ctrl + Alt + K\" after 1 passes" \
  "saved \"$list\": 1 macros" \
  "Tavrik ended with status 0"; do
  line=$(entry_line "$entry")
  [ "$line" -gt "$previous" ] || { cat "$activity" >&2; fail "'$entry' is out of order in the log"; }
  previous=$line
done
stamped='^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \[[0-9]+\] [^ ]'
if grep -vqE "$stamped" "$activity"; then fail "a log line is not a stamped entry: $(grep -vE "$stamped" "$activity" | head -n 1)"; fi
[ "$(stat -c %a "$activity")" = 600 ] || fail "the log can be read by others"

# A file that is not there yet: a new list of that name, told; nothing written at the end.
fresh="$scratch/New Macros.tvx"
start_program fresh "$fresh"
wait_window "New Macros - Tavrik" >/dev/null || fail "the new list did not open under its name"
shot new-list-status-line
notice="There is no file \"$fresh\" yet: this is a new, empty macro list that will be saved there when it has macros."
grep -qxF "tavrik: $notice" "$scratch/fresh.out" || fail "standard error did not say that the file is new"
end_program
[ ! -e "$fresh" ] || fail "an empty new list left a file behind"
entry_line "started a new list \"$fresh\" (no such file yet)" >/dev/null

# A Wayland session: the program starts on X11 and says what works, once in a box.
wayland_text="This is a Wayland session that gives Tavrik no way in, so it runs here through XWayland. What works: the macro list and the editor, macro files, mail, and playing into and recording from X11 programs."
WAYLAND_DISPLAY=wayland-tavrik-test QT_QPA_PLATFORM=wayland start_program wayland "$list"
wait_window "Logged - Tavrik" >/dev/null || fail "the program did not start on a Wayland session"
grep -qF "tavrik: $wayland_text" "$scratch/wayland.out" || fail "standard error did not say what works on Wayland"
[ "$(grep -c . "$scratch/wayland.out")" = 1 ] || fail "more than the one line on standard error: $(cat "$scratch/wayland.out")"
box=$(wait_window "Tavrik") || fail "the window did not say what works on Wayland"
shot wayland-notice
xdotool windowactivate --sync "$box"
key alt+d
key Return
wait_gone "Tavrik" || fail "the Wayland notice did not close"
end_program
grep -qx "SessionMsg=0" "$XDG_CONFIG_HOME/Quorvane/Tavrik.ini" ||
  fail "the choice not to see the notice again was not kept: $(cat "$XDG_CONFIG_HOME/Quorvane/Tavrik.ini")"
WAYLAND_DISPLAY=wayland-tavrik-test start_program wayland-again "$list"
wait_window "Logged - Tavrik" >/dev/null || fail "the program did not start again on a Wayland session"
sleep 1
window_gone "Tavrik" || fail "the Wayland notice came again after the user turned it off"
grep -qF "tavrik: $wayland_text" "$scratch/wayland-again.out" || fail "standard error stopped saying what works"
end_program

# A log that cannot be written: said once, and the program runs.
printf 'a file where the state folder should be\n' >"$scratch/blocked"
XDG_STATE_HOME="$scratch/blocked" start_program blocked "$list"
wait_window "Logged - Tavrik" >/dev/null || fail "an unwritable log kept the program from starting"
grep -qF "tavrik: no log is kept: cannot make the folder $scratch/blocked/tavrik" "$scratch/blocked.out" \
  || fail "standard error did not say that no log is kept: $(cat "$scratch/blocked.out")"
end_program
echo "PASS"
