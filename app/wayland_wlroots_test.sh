#!/usr/bin/env bash
# The program on a headless wlroots compositor (sway, run by an unprivileged user), into
# native Wayland clients that log their text:
#   - `tavrik -r` plays a macro of plain letters, shifted symbols and characters beyond any
#     one layout exactly, whether the compositor's keyboard is US or German, through the
#     virtual keyboard with Tavrik's own keymap;
#   - of two macros on one trigger, the one whose window filter names the window in front
#     (by the foreign-toplevel list) plays, else the one without a filter;
#   - with an input helper answering (the tests' own, platform/evdev/testing/fake_inputd.py),
#     the program chooses the wlroots protocols and the helper, watches the keyboards
#     through the helper and still types through the virtual keyboard;
#   - the program itself, started minimised without a tray (sway keeps the window on
#     screen and activates it), plays the macro of a hot key pressed on the helper's
#     keyboard exactly, and the stop key pressed there ends a slow macro early.
# Usage: wayland_wlroots_test.sh PROGRAM_FOLDER TEXT_LOG_CLIENT MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
text_log=$2
make_macros=$3
tavrik="$program_dir/tavrik"

here=$(dirname "$0")
# shellcheck source=../platform/x11/testing/x_session.sh
source "$here/../platform/x11/testing/x_session.sh"
# shellcheck source=../platform/wayland/testing/wayland_session.sh
source "$here/../platform/wayland/testing/wayland_session.sh"
begin_test tavrik-wlroots
use_scratch_home

typed_text='Hello, World! ~`!@#$%^&*()_+{}|:"?> 1234567890-=[]\;'"'"',./ äöü ÄÖÜ ß € Ωλ ça 😀'
# Typed at the slowest speed (half a second a letter), for the stop key to end early.
slow_text=abcdefghijklmnopqrstuvwxyz
macros="$scratch/Wayland.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}mixed text${tab}${tab}1205${tab}1${tab}${typed_text}
Ctrl + Alt + F${tab}1${tab}filtered${tab}Filter Target${tab}1205${tab}1${tab}filtered: Ä€!
Ctrl + Alt + F${tab}1${tab}unfiltered${tab}${tab}1205${tab}1${tab}unfiltered
Ctrl + Alt + S${tab}1${tab}slow${tab}${tab}1205${tab}1${tab}${slow_text}${tab}1
EOF_MACROS

for layout in us de; do
  start_wayland_session "$layout"
  log="$scratch/run-$layout.txt"
  start_text_log "$text_log" "Wayland Target $layout" "$log"
  "$tavrik" -r "Ctrl + Alt + K" "$macros" >"$scratch/tavrik-r-$layout.log" 2>&1 &
  run=$!
  pids+=("$run")
  wait_exit "$run" 30 || fail "tavrik -r did not end normally on the $layout keyboard"
  wait_logged "$log" "$typed_text" || fail "tavrik -r did not type the macro exactly on the $layout keyboard"
  # The next layout gets a compositor of its own.
  end_wayland_session
done

start_wayland_session us
# run_macro TRIGGER NAME: tavrik -r plays the macro and ends.
run_macro() {
  "$tavrik" -r "$1" "$macros" >"$scratch/tavrik-$2.log" 2>&1 &
  local run=$!
  pids+=("$run")
  wait_exit "$run" 30 || fail "tavrik -r of the $2 macro did not end normally"
}
# Each client comes up in front rather than being focused later: Qt 6.4's Wayland client
# at times loses track of its focus when the compositor moves it between windows.
start_text_log "$text_log" "Front Window" "$scratch/front.txt"
run_macro "Ctrl + Alt + F" unfiltered
wait_logged "$scratch/front.txt" "unfiltered" || fail "the macro without a filter did not play in front"
start_text_log "$text_log" "Filter Target" "$scratch/filter.txt"
run_macro "Ctrl + Alt + F" filtered
wait_logged "$scratch/filter.txt" "filtered: Ä€!" || fail "the filtered macro did not play in its window"
logged_is "$scratch/front.txt" "unfiltered" || fail "the filtered macro typed into another window"

helper_log="$scratch/inputd.log"
keys="$scratch/inputd-keys"
python3 "$here/../platform/evdev/testing/fake_inputd.py" "$scratch/inputd.sock" "$helper_log" "$keys" &
pids+=("$!")
wait_until 10 test -S "$scratch/inputd.sock" || fail "the tests' input helper did not start"
export TAVRIK_INPUTD_SOCKET="$scratch/inputd.sock"
start_text_log "$text_log" "Helper Target" "$scratch/helper.txt"
run_macro "Ctrl + Alt + F" helper
wait_logged "$scratch/helper.txt" "unfiltered" || fail "the macro did not play with the input helper there"
grep -qF "; Wayland session, wlroots protocols and tavrik-inputd;" "$XDG_STATE_HOME/tavrik/tavrik.log" ||
  fail "the program did not choose the wlroots protocols and the helper: $(cat "$XDG_STATE_HOME/tavrik/tavrik.log")"
grep -qx "WATCH keys" "$helper_log" || fail "the program did not watch the keyboards through the helper"

# The program itself, hidden with its triggers armed: the helper's keyboard presses
# Ctrl+Alt+K (kernel codes 29, 56, 37), which the compositor never sees, and the macro
# plays into the window in front.
activity="$XDG_STATE_HOME/tavrik/tavrik.log"
"$tavrik" -m "$macros" >"$scratch/tavrik-m.log" 2>&1 &
pids+=("$!")
wait_until 20 grep -qF "armed the triggers: 3 hot keys of 4 macros" "$activity" ||
  fail "the program did not arm its hot keys: $(cat "$activity")"
wait_until 10 test -p "$keys" || fail "the tests' input helper has no keys to press"
start_text_log "$text_log" "Hot Key Target" "$scratch/hot-key.txt"
echo "+29 +56 +37 -37 -56 -29" >"$keys"
wait_logged "$scratch/hot-key.txt" "$typed_text" ||
  fail "the hot key pressed on the helper's keyboard did not play its macro: $(cat "$activity")"
# Ctrl+Alt+S starts the slow macro; Pause (119), the stop key, ends it after its first
# letters: what arrived is the start of the macro's text and no more comes.
start_text_log "$text_log" "Stop Target" "$scratch/stop.txt"
echo "+29 +56 +31 -31 -56 -29" >"$keys"
wait_until 10 test -s "$scratch/stop.txt" || fail "the slow macro did not start"
echo "+119 -119" >"$keys"
wait_until 10 grep -qF 'stopped "Ctrl + Alt + S" with the stop key' "$activity" ||
  fail "the stop key pressed on the helper's keyboard did not stop the macro: $(cat "$activity")"
stopped_at=$(cat "$scratch/stop.txt")
sleep 1
logged_is "$scratch/stop.txt" "$stopped_at" || fail "the macro typed on after the stop key"
case $slow_text in
  "$stopped_at"?*) ;;
  *) fail "the stopped macro typed '$stopped_at', not a start of '$slow_text'" ;;
esac

echo "PASS"
