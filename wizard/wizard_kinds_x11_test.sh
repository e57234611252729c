#!/usr/bin/env bash
# Makes a program-list macro, a menu macro and a Type-A-Macro recorded macro through the
# wizard of the real program under Xvfb, by keys only (xdotool), and plays each once:
# the program list starts a script that leaves a marker, the menu's line plays the macro
# it names into a key-logging client, and the typed sequence is replaced by the recording.
# Usage: wizard_kinds_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"
tvx="$program_dir/tvx"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-wizard-kinds
start_x_session
use_scratch_home

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "${TAVRIK_SCREENSHOT_TOOL:-screenshot}" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}
# Add from the main window, through the type page to the trigger page.
add_macro() {
  focus_window "Kinds - Tavrik" || fail "the main window went away"
  key alt+d
  wait_window "Macro Wizard" >/dev/null || fail "Add did not open the wizard"
  key "$1"
  key alt+n
}
finish() {
  key Return
  wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
}

macros="$scratch/Kinds.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}greeting${tab}${tab}1205${tab}1${tab}hello
EOF_MACROS
marker="$scratch/launched"
cat >"$scratch/mark.sh" <<EOF_SCRIPT
#!/bin/sh
echo launched >"$marker"
EOF_SCRIPT
chmod +x "$scratch/mark.sh"

"$key_logger" "Kinds Target" "$scratch/target.log" &
pids+=($!)
focus_window "Kinds Target" || fail "the client window did not come up"
"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
pids+=($!)
wait_window "Kinds - Tavrik" >/dev/null || fail "the main window did not appear"

# A program list on Ctrl + Alt + P.
add_macro alt+l
key alt+n
key ctrl+alt+p
key alt+n
key alt+a
wait_window "Select a program to run" >/dev/null || fail "Add did not open the program dialog"
xdotool type --delay 20 "$scratch/mark.sh"
shot program-dialog
key Return
wait_gone "Select a program to run" || fail "the program dialog stayed open"
shot program-list
key alt+n
finish

# A menu on Ctrl + Alt + U with the greeting macro as its line.
add_macro alt+m
key alt+n
key ctrl+alt+u
key alt+n
key Down
key Tab
key space
wait_window "Macro Name" >/dev/null || fail "Add did not ask for the line's name"
key Return
shot menu-page
key alt+n
finish

# A recorded macro on the typed sequence "qzx".
add_macro alt+r
key Down
key alt+n
xdotool type --delay 40 qzx
key alt+n
key space
wait_gone "Macro Wizard" || fail "the wizard stayed visible while recording"
focus_window "Kinds Target" || fail "the client window went away"
sleep 0.5
xdotool type --delay 60 "done"
sleep 0.5
xdotool key Pause
wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the stop key"
focus_window "Macro Wizard"
key alt+n
finish

json=$("$tvx" dump "$macros" | tr -d '\n ')
for expected in '"trigger":"Ctrl+Alt+P"' '"type":"Program"' "\"program\":\"$scratch/mark.sh\"" \
  '"trigger":"Ctrl+Alt+U"' '"type":"Menu"' '"name":"greeting","trigger":"Ctrl+Alt+K"' \
  '"trigger":"qzx"' '"triggerType":2'; do
  grep -qF "$expected" <<<"$json" || fail "the file lacks $expected: $json"
done

# Play each once.
focus_window "Kinds - Tavrik"
key alt+a
wait_gone "Kinds - Tavrik" || fail "the window did not hide"
focus_window "Kinds Target" || fail "the client window went away"
sleep 0.5
before=$(typed "$scratch/target.log")
[ "$before" = "done" ] || fail "the client got '$before' while recording"
xdotool key --clearmodifiers ctrl+alt+p
for _ in $(seq 100); do [ -s "$marker" ] && break; sleep 0.1; done
[ -s "$marker" ] || fail "the program list did not start its program"

focus_window "Kinds Target"
xdotool key --clearmodifiers ctrl+alt+u
sleep 1
shot menu-popup
xdotool key Down Return
sleep 0.5
focus_window "Kinds Target"
wait_typed "$scratch/target.log" "donehello" || fail "the menu's line did not play its macro"

sleep 0.5
xdotool type --delay 80 qzx
wait_typed "$scratch/target.log" "donehellodone" || fail "the typed sequence did not play the recording"
echo "PASS"
