#!/usr/bin/env bash
# The macro editor end to end with the real program under Xvfb, by keys only: open a
# recorded macro through Edit, the wizard and Create/Edit, type text, insert a two-second
# delay and a date through their dialogs, OK, Finish, then the macro's hot key plays the
# edited macro into a key-logging client: the delay is observed and the date arrives.
# Usage: editor_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"
tvx="$program_dir/tvx"

# shellcheck source=../../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../../platform/x11/testing/x_session.sh"
begin_test tavrik-editor
start_x_session
use_scratch_home

# Moves the command list's current entry to row $1 and runs it with Enter.
command_row() {
  key Home
  for _ in $(seq "$1"); do key Down; done
  key Return
}

macros="$scratch/Edited.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macro"
Ctrl + Alt + E${tab}1${tab}greeting${tab}${tab}1205${tab}1${tab}hi
EOF_MACROS

"$key_logger" "Editor Target" "$scratch/target.log" &
pids+=($!)
focus_window "Editor Target" || fail "the client window did not come up"

"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
pids+=($!)
main=$(wait_window "Edited - Tavrik") || fail "the main window did not appear"
xdotool windowactivate --sync "$main"
sleep 0.5
xdotool mousemove --window "$main" 60 "${TAVRIK_FIRST_ROW_Y:-150}" click --repeat 2 --delay 80 1
wait_window "Macro Wizard" >/dev/null || fail "a double click on the row did not open the wizard"
key alt+n
key alt+e
wait_window "Edit Macro" >/dev/null || fail "Create/Edit did not open the editor"
focus_window "Edit Macro" || fail "the editor cannot be focused"
key ctrl+End
xdotool type --delay 60 ' x'
key Tab
command_row 6 # Insert Delay
wait_window "Time Delay" >/dev/null || fail "Insert Delay did not open its dialog"
xdotool type --delay 60 '2'
key Return
wait_gone "Time Delay" || fail "the delay dialog stayed open"
# The delay went in at the caret and the text has the focus again.
key Tab
command_row 7 # Insert Date/Time
wait_window "Date/Time" >/dev/null || fail "Insert Date/Time did not open its dialog"
key Down # the second format, then back to the first, MM/DD/YY
key Up
key Return
wait_gone "Date/Time" || fail "the date dialog stayed open"
# Back in the command list: Tab to a key button, where Enter presses the default OK.
key Tab
key Return
wait_gone "Edit Macro" || fail "OK did not close the editor"
focus_window "Macro Wizard" || fail "the wizard went away"
key alt+n
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
"$tvx" text "$macros" | grep -qF 'hi x<Delay (2000)><Datetime:MM/DD/YY>' ||
  fail "the file lacks the edited macro: $("$tvx" text "$macros")"

focus_window "Edited - Tavrik" || fail "the main window went away"
key alt+a
wait_gone "Edited - Tavrik" || fail "Activate Hot Keys & Hide did not hide the window"
focus_window "Editor Target" || fail "the client window went away"
sleep 0.5
today=$(date +%m/%d/%y)
xdotool key --clearmodifiers ctrl+alt+e
# The moments the text before the delay and the whole text had arrived, by counting the
# typed characters (cheap enough to look every 20 ms).
chars() { grep -c '^char ' "$scratch/target.log" || true; }
wait_chars() {
  for _ in $(seq 1000); do
    [ "$(chars)" -ge "$1" ] && { date +%s.%N; return 0; }
    sleep 0.02
  done
  return 1
}
start=$(wait_chars 4) || fail "the hot key did not play the text before the delay: '$(typed "$scratch/target.log")'"
end=$(wait_chars $((4 + ${#today}))) || fail "the date did not arrive: '$(typed "$scratch/target.log")'"
[ "$(typed "$scratch/target.log")" = "hi x$today" ] ||
  fail "typed '$(typed "$scratch/target.log")', wanted 'hi x$today'"
python3 -c "import sys; sys.exit(0 if $end - $start >= 1.8 else 1)" ||
  fail "the date came $(python3 -c "print(round($end - $start, 2))") s after the text, not after the 2 s delay"
echo "PASS"
