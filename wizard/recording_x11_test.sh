#!/usr/bin/env bash
# Recording with the real program under Xvfb (openbox), driven by keys only, with the stop
# key set to F9 in the settings:
#   0. the main window minimised by Activate Hot Keys & Hide (there is no tray) and brought
#      back by the window manager, as from a task bar;
#   1. Add, Record, "k9" typed into a key-logging client, F9: the wizard and the main
#      window come back shown (mapped, not iconic), with the wizard in front;
#   2. Create/Edit, the caret to the start, Insert Recording, OK on "Start Recording", "z"
#      typed into the client, F9: the editor comes back in front of the wizard and the
#      main window; OK, then Finish, which saves: the macro is exactly "zk9" (the stop key
#      is in neither recording), and the main window is still shown, not iconic;
#   3. two more rounds of Add, Record, F9, then Cancel or Finish: after the stop key and
#      after Cancel or Finish the main window is shown, not iconic.
# Leaves screenshots in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: recording_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS SCREENSHOT
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
screenshot=$4
tvx="$program_dir/tvx"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-recording
start_x_session
use_scratch_home
# Settings of an earlier run (a playback speed is there), with F9 chosen as the stop key.
printf '[General]\nPlayback%%20Speed=5\nDefault%%20Macro%%20Type=1006\nMacro%%20Stop%%20Hot%%20Key=F9\n' \
  >"$XDG_CONFIG_HOME/Quorvane/Tavrik.conf"

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "$screenshot" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}
# Property $2 of window $1 holds the text $3.
xprop_says() { xprop -id "$1" "$2" 2>/dev/null | grep -qF "$3"; }
# Window $1 is mapped and in the normal state: neither withdrawn nor iconic for the window
# manager, nor hidden in its list.
shown_normally() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
    ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_HIDDEN'
}
# Waits for window $1 to be shown normally; fails naming the moment $2 otherwise.
expect_shown() {
  wait_until 5 shown_normally "$1" && return 0
  fail "$2: the window $1 is not shown normally: $(xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ' ')"
}
# Records $1 typed into the client on the record page, ended by F9.
record_on_page() {
  key space
  wait_gone "Macro Wizard" || fail "Record did not start a recording"
  wait_gone "Rec - Tavrik" || fail "the main window stayed visible while recording"
  focus_window "Recording Target" || fail "the client window went away"
  xdotool type --delay 60 "$1"
  sleep 0.3
  xdotool key F9
  wizard=$(wait_window "Macro Wizard") || fail "the wizard did not come back after the stop key"
  expect_shown "$main" "after the stop key"
  wait_active "$wizard" 5 || fail "the wizard is not in front after the stop key"
}
# Add up to the record page of a recorded macro with a new hot key.
add_to_record_page() {
  xdotool windowactivate --sync "$main"
  key alt+d
  wait_window "Macro Wizard" >/dev/null || fail "Add did not open the wizard"
  key alt+r
  key alt+n
  key alt+n
  key "$1"
  key alt+n
}

macros="$scratch/Rec.tvx"
"$make_macros" "$macros" </dev/null || fail "could not write the empty macro file"
start_key_logger "$key_logger" "Recording Target" "$scratch/target.log"
start_tavrik "$program_dir" "$macros"

# Without a tray, Activate Hot Keys & Hide minimises the window; the window manager brings
# it back, as the task bar does. Qt keeps its hint to map the window iconic from then on.
xdotool windowactivate --sync "$main"
key alt+a
wait_until 5 xprop_says "$main" WM_STATE 'window state: Iconic' || fail "Activate Hot Keys & Hide did not minimise"
xdotool windowactivate --sync "$main"
expect_shown "$main" "back from minimised"

# 1. The record page.
add_to_record_page ctrl+alt+k
record_on_page k9
shot recording-back

# 2. The editor's Insert Recording, in front of what the page recorded.
key alt+e
editor=$(wait_window "Edit Macro") || fail "Create/Edit did not open the editor"
key ctrl+Home
key Tab
key Home # Insert Recording
key Return
box=$(wait_window "Start Recording") || fail "Insert Recording did not ask to start"
shot recording-start-box
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
key Return
wait_gone "Edit Macro" || fail "the editor stayed visible while recording"
wait_gone "Macro Wizard" || fail "the wizard stayed visible while recording from the editor"
wait_gone "Rec - Tavrik" || fail "the main window stayed visible while recording from the editor"
focus_window "Recording Target" || fail "the client window went away"
xdotool type --delay 60 z
sleep 0.3
xdotool key F9
wait_window "Edit Macro" >/dev/null || fail "the editor did not come back after the stop key"
kill -0 "$tavrik_pid" 2>/dev/null || fail "the program ended during the editor's recording"
wait_active "$editor" 5 || fail "the editor is not in front after the stop key"
expect_shown "$main" "after the editor's recording"
wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the editor's recording"
shot recording-editor-back
# From the command list, Tab to a key button, where Enter presses the default OK.
key Tab
key Return
wait_gone "Edit Macro" || fail "OK did not close the editor"
focus_window "Macro Wizard" || fail "the wizard went away"
key alt+n
xdotool type --delay 30 'keys'
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
expect_shown "$main" "after Finish"
wait_typed "$scratch/target.log" "k9z" || fail "the client did not get the typed keys"
first=$'=== Row 1 | Hot Key: Ctrl + Alt + K | keys\nzk9'
[ "$("$tvx" text "$macros")" = "$first" ] || fail "the file holds '$("$tvx" text "$macros")', wanted '$first'"

# 3. More rounds, each ended by Cancel or Finish.
for round in 1 2; do
  add_to_record_page "ctrl+alt+$round"
  record_on_page "r$round"
  if [ "$round" -eq 2 ]; then
    key alt+n
    xdotool type --delay 30 "round $round"
    key Return
  else
    key Escape
  fi
  wait_gone "Macro Wizard" || fail "round $round: the wizard did not close"
  expect_shown "$main" "round $round: after the wizard closed"
done
kill -0 "$tavrik_pid" 2>/dev/null || fail "the program ended"
both="$first"$'\n=== Row 2 | Hot Key: Ctrl + Alt + 2 | round 2\nr2'
[ "$("$tvx" text "$macros")" = "$both" ] || fail "the file holds '$("$tvx" text "$macros")', wanted '$both'"
echo "PASS"
