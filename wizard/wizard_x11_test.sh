#!/usr/bin/env bash
# Makes and changes a macro with the real program under Xvfb (openbox as the window
# manager), driven only by keys and clicks through xdotool:
#   1. on an empty list: Add, "Remember mouse and keyboard events", a hot key trigger, a
#      new hot key, Record, a short text typed into a key-logging client, the stop key,
#      a description, Finish and Save; the file holds the keys, and the hot key replays
#      exactly that text into the client;
#   2. Edit (a double click on the row): a new hot key and the recorded speed; the file
#      and the hot keys follow (the new one plays, the old one no longer does).
# Leaves screenshots of the wizard's pages in $TAVRIK_SCREENSHOT_DIR when that is set (taken
# with $TAVRIK_SCREENSHOT_TOOL, the "screenshot" program of the tests).
# Usage: wizard_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"
tvx="$program_dir/tvx"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-wizard
start_x_session
use_scratch_home

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "${TAVRIK_SCREENSHOT_TOOL:-screenshot}" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}
# The JSON dump of the macro file, as one line.
dump() { "$tvx" dump "$macros" | tr -d '\n '; }

macros="$scratch/Made.tvx"
"$make_macros" "$macros" </dev/null || fail "could not write the empty macro file"

"$key_logger" "Wizard Target" "$scratch/target.log" &
pids+=($!)
focus_window "Wizard Target" || fail "the client window did not come up"

"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
pids+=($!)
main=$(wait_window "Made - Tavrik") || fail "the main window did not appear"

# 1. Add a recorded macro with a hot key.
xdotool windowactivate --sync "$main"
key alt+d
wait_window "Macro Wizard" >/dev/null || fail "Add did not open the wizard"
shot wizard-type
key alt+r
key alt+n
shot wizard-trigger
key alt+n
shot wizard-hot-key
key ctrl+alt+j
key alt+n
shot wizard-record
key space
wait_gone "Macro Wizard" || fail "the wizard stayed visible while recording"
wait_gone "Made - Tavrik" || fail "the main window stayed visible while recording"
focus_window "Wizard Target" || fail "the client window went away"
sleep 0.5
xdotool type --delay 60 'Hi5!'
xdotool key Return
sleep 0.5
xdotool key Pause
wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the stop key"
wait_window "Made - Tavrik" >/dev/null || fail "the main window did not come back after the stop key"
wait_typed "$scratch/target.log" "Hi5!|" || fail "the client did not get the typed text"
focus_window "Macro Wizard" || fail "the wizard cannot be focused"
key alt+n
shot wizard-description
xdotool type --delay 30 'greeting'
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
focus_window "Made - Tavrik" || fail "the main window went away"
shot main-after-finish
key alt+f
key s

json=$(dump)
grep -q '"trigger":"Ctrl+Alt+J"' <<<"$json" || fail "the file lacks the new macro: $json"
grep -q '"description":"greeting"' <<<"$json" || fail "the file lacks the description: $json"
# The keys pressed, in order: Shift H, i, 5, Shift 1, Return (virtual keys).
downs=$("$tvx" dump "$macros" | python3 -c '
import json, sys
macro = json.load(sys.stdin)["macros"][0]
print(" ".join(str(e["paramL"] & 0xFF) for e in macro["eventList"]["events"] if e["message"] in (256, 260)))')
[ "$downs" = "16 72 73 53 16 49 13" ] || fail "recorded keys: '$downs'"

# The hot key replays exactly the text.
key alt+a
wait_gone "Made - Tavrik" || fail "Activate Hot Keys & Hide did not hide the window"
focus_window "Wizard Target" || fail "the client window went away"
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+j
wait_typed "$scratch/target.log" "Hi5!|Hi5!|" || fail "the hot key did not replay the recorded text"

# 2. Edit by a double click on the row: a new hot key, the recorded speed.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowmap --sync "$main"
wait_window "Made - Tavrik" >/dev/null || fail "the main window did not come back"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" 60 "${TAVRIK_FIRST_ROW_Y:-150}" click --repeat 2 --delay 80 1
wait_window "Macro Wizard" >/dev/null || fail "a double click on the row did not open the wizard"
shot wizard-edit
key ctrl+alt+m
key alt+n
# "Recorded &Speed" shares its letter with "&Show Playback Progress": the first Alt+S
# gives it the focus, Space ticks it.
key alt+s
key space
shot wizard-edit-record
key alt+n
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the edit"
json=$(dump)
grep -q '"trigger":"Ctrl+Alt+M"' <<<"$json" || fail "the edit did not reach the file: $json"
grep -q '"speed":0' <<<"$json" || fail "the recorded speed did not reach the file: $json"
grep -q '"showProgress":0' <<<"$json" || fail "the progress box changed instead: $json"
focus_window "Made - Tavrik"
key alt+a
wait_gone "Made - Tavrik" || fail "the window did not hide"
focus_window "Wizard Target" || fail "the client window went away"
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+j
sleep 1.5
# No longer a hot key, Ctrl + Alt + J reaches the client as a line feed.
[ "$(typed "$scratch/target.log")" = "Hi5!|Hi5!|~" ] || fail "the old hot key still plays"
xdotool key --clearmodifiers ctrl+alt+m
wait_typed "$scratch/target.log" "Hi5!|Hi5!|~Hi5!|" || fail "the new hot key did not play"
echo "PASS"
