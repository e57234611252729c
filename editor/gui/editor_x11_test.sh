#!/usr/bin/env bash
# The macro editor end to end with the real program under Xvfb, by keys only: open a
# recorded macro through Edit, the wizard and Create/Edit, type text, insert a date and
# then a two-second delay through their dialogs (each goes in after the one before, the
# caret after it), type on, refuse a pause position of 1000 with the range message, look
# at the file operation dialog, and OK with Ctrl+Enter; Finish, then the macro's hot key
# plays the edited macro into a key-logging client: the date arrives, then the delay is
# observed, then the rest. Leaves screenshots in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: editor_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS SCREENSHOT_TOOL
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
screenshot_tool=$4
tavrik="$program_dir/tavrik"
tvx="$program_dir/tvx"

# shellcheck source=../../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../../platform/x11/testing/x_session.sh"
begin_test tavrik-editor
start_x_session
use_scratch_home

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "$screenshot_tool" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}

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
command_row 7 # Insert Date/Time
wait_window "Date/Time" >/dev/null || fail "Insert Date/Time did not open its dialog"
key Down # the second format, then back to the first, MM/DD/YY
key Up
key Return
wait_gone "Date/Time" || fail "the date dialog stayed open"
# The date went in at the caret, the caret after it, and the text has the focus again.
key Tab
command_row 6 # Insert Delay
wait_window "Time Delay" >/dev/null || fail "Insert Delay did not open its dialog"
xdotool type --delay 60 '2'
key Return
wait_gone "Time Delay" || fail "the delay dialog stayed open"
xdotool type --delay 60 ' y'

# A pause position beyond the screen is typed in full and refused with the range.
key Tab
command_row 8 # Insert Pause
wait_window "Pause" >/dev/null || fail "Insert Pause did not open its dialog"
key alt+x
xdotool type --delay 60 '1000'
key Return
wait_window Tavrik >/dev/null || fail "a pause position of 1000 showed no message"
shot editor-pause-range
key Return
wait_gone Tavrik || fail "the range message stayed open"
key Escape
wait_gone "Pause" || fail "the pause dialog stayed open"
focus_window "Edit Macro" || fail "the editor cannot be focused"
# Cancelled, the dialog gave the focus back to the command list. Copy/Ren/Del File is the
# fifth entry from the end.
key End
for _ in 1 2 3 4; do key Up; done
key Return
wait_window "Copy, Rename, or Delete a File" >/dev/null || fail "Copy/Ren/Del File did not open its dialog"
shot editor-file-dialog
key Escape
wait_gone "Copy, Rename, or Delete a File" || fail "the file dialog stayed open"
focus_window "Edit Macro" || fail "the editor cannot be focused"
shot editor
# OK by its keys, from the command list.
key ctrl+Return
wait_gone "Edit Macro" || fail "OK did not close the editor"
focus_window "Macro Wizard" || fail "the wizard went away"
key alt+n
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
shot main-after-edit
"$tvx" text "$macros" | grep -qF 'hi x<Datetime:MM/DD/YY><Delay (2000)> y' ||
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
before=$((4 + ${#today}))
start=$(wait_chars "$before") || fail "the hot key did not play the text before the delay: '$(typed "$scratch/target.log")'"
end=$(wait_chars $((before + 2))) || fail "the text after the delay did not arrive: '$(typed "$scratch/target.log")'"
[ "$(typed "$scratch/target.log")" = "hi x$today y" ] ||
  fail "typed '$(typed "$scratch/target.log")', wanted 'hi x$today y'"
python3 -c "import sys; sys.exit(0 if $end - $start >= 1.8 else 1)" ||
  fail "the rest came $(python3 -c "print(round($end - $start, 2))") s after the date, not after the 2 s delay"
echo "PASS"
