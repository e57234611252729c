#!/usr/bin/env bash
# Two macros share one hot key, each kept to its own window, with the real program under
# Xvfb (openbox as the window manager), driven only by keys through xdotool:
#   1. the list holds a macro on Ctrl + Alt + A kept to the window "Notes Target"; Add
#      suggests Ctrl + Alt + A for a new macro (the other one does not block it), which
#      is accepted and kept to "Mail Target", and recorded there;
#   2. Activate Hot Keys & Hide registers the key once: no error box comes up, neither for
#      a third macro whose key the keyboard lacks (F24), which is told without a box;
#   3. the hot key plays the macro of the window in front: "one" in Notes, the recorded
#      text in Mail, nothing in a third window; still no box.
# Leaves screenshots of the hot key page and of the main window back after the run in
# $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: shared_hot_key_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS SCREENSHOT
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
screenshot=$4
tavrik="$program_dir/tavrik"
tvx="$program_dir/tvx"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-shared-hot-key
start_x_session
use_scratch_home

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "$screenshot" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}
# An error box anywhere ends the test: it would take the focus from the window in front.
no_error_box() {
  if xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1; then
    shot shared-hot-key-error
    fail "an error box came up $1"
  fi
}

macros="$scratch/Shared.tvx"
printf 'Ctrl + Alt + A\t1\tnotes\tNotes Target\t1205\t1\tone\nCtrl + Alt + F24\t1\tmissing\t\t1205\t1\tx\n' |
  "$make_macros" "$macros" ||
  fail "could not write the macro file"

for client in Notes Mail Other; do
  "$key_logger" "$client Target" "$scratch/$client.log" &
  pids+=($!)
  wait_window "$client Target" >/dev/null || fail "the $client client window did not come up"
done

"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
pids+=($!)
main=$(wait_window "Shared - Tavrik") || fail "the main window did not appear"

# 1. Add: the suggested Ctrl + Alt + A, kept to the Mail window, recorded there.
xdotool windowactivate --sync "$main"
key alt+d
wait_window "Macro Wizard" >/dev/null || fail "Add did not open the wizard"
key alt+r
key alt+n
key alt+n
# The hot key field, then "This macro works with a specific program" and its title.
key Tab
key Down
key Tab
xdotool type --delay 30 'Mail Target'
shot shared-hot-key-page
key alt+n
no_error_box "on the hot key page"
key space
wait_gone "Macro Wizard" || fail "the wizard stayed visible while recording"
focus_window "Mail Target" || fail "the Mail client went away"
sleep 0.5
xdotool type --delay 60 'two'
sleep 0.3
xdotool key Pause
wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the stop key"
wait_typed "$scratch/Mail.log" "two" || fail "the Mail client did not get the typed text"
focus_window "Macro Wizard" || fail "the wizard cannot be focused"
key alt+n
xdotool type --delay 30 'mail'
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"

triggers=$("$tvx" dump "$macros" | python3 -c '
import json, sys
print(",".join(m["trigger"] + "@" + m["eventList"]["windowFilter"] for m in json.load(sys.stdin)["macros"]))')
[ "$triggers" = "Ctrl + Alt + A@Notes Target,Ctrl + Alt + F24@,Ctrl + Alt + A@Mail Target" ] ||
  fail "the macros and their windows: '$triggers'"

# 2. Hide: the shared key is registered once, without a box.
focus_window "Shared - Tavrik" || fail "the main window went away"
key alt+a
wait_gone "Shared - Tavrik" || fail "Activate Hot Keys & Hide did not hide the window"
sleep 1
no_error_box "when the hot keys were armed"

# 3. The macro of the window in front plays.
focus_window "Notes Target" || fail "the Notes client went away"
xdotool key --clearmodifiers ctrl+alt+a
wait_typed "$scratch/Notes.log" "one" || fail "the hot key did not play the Notes macro in Notes"
focus_window "Mail Target" || fail "the Mail client went away"
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+a
wait_typed "$scratch/Mail.log" "twotwo" || fail "the hot key did not play the Mail macro in Mail"
focus_window "Other Target" || fail "the Other client went away"
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+a
sleep 1
[ -z "$(typed "$scratch/Other.log")" ] || fail "a macro played in a window neither is kept to"
[ "$(typed "$scratch/Notes.log")" = "one" ] || fail "Notes got more: '$(typed "$scratch/Notes.log")'"
no_error_box "after the hot keys"

# The key the keyboard lacks was told where no focus is taken: without a notification
# service, the main window's status line.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowmap --sync "$main"
wait_window "Shared - Tavrik" >/dev/null || fail "the main window did not come back"
shot shared-hot-key-main
echo "PASS"
