#!/usr/bin/env bash
# A keyboard user's first minutes, under Xvfb with openbox, with keys alone (no clicks and
# no window commands): from the start the list has the focus and Enter runs the chosen
# macro, whose text arrives in a key-logging client; Alt+Tab brings Tavrik back with the
# list focused; Tab reaches Run and Enter presses it; Macro > Copy asks for a hot key,
# which is typed and accepted with Tab and Enter; Ctrl+S writes the copy to the file;
# Esc closes the wizard and the list has the focus again; File > Exit ends the program. A
# missing file is reported at start in a box that Enter closes.
# Usage: keyboard_walk_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-walk
start_x_session
use_scratch_home

keys() { xdotool key --delay 80 "$@"; }

macros="$scratch/Walk.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}says hello${tab}${tab}1205${tab}1${tab}hello
Ctrl + Alt + U${tab}1${tab}says bye${tab}${tab}1205${tab}1${tab}bye
EOF_MACROS

# The client the macros type into; Tavrik starts in front of it.
"$key_logger" "Walk Target" "$scratch/target.log" &
pids+=($!)
wait_window "Walk Target" >/dev/null || fail "the client window did not appear"
"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
window=$(wait_window "Walk - Tavrik") || fail "the main window did not appear"
wait_active "$window" || fail "the main window did not get the focus"

# Enter in the list runs the row the list shows as chosen: Run hides Tavrik (minimised:
# there is no tray) and the macro types into the client.
sleep 0.5
keys Return
wait_typed "$scratch/target.log" "hello" 20 || fail "Enter at start did not run the first macro"

# Alt+Tab brings Tavrik back with the list focused: Down chooses the second macro; five
# Tabs go along Add, Edit, Delete, Disable to Run, and Enter presses it.
keys alt+Tab
wait_active "$window" || fail "Alt+Tab did not bring Tavrik back"
sleep 0.3
keys Down Tab Tab Tab Tab Tab Return
wait_typed "$scratch/target.log" "hellobye" 20 || fail "Tab to Run and Enter did not run the second macro"

# Macro > Copy asks for the copy's hot key; Ctrl+Alt+Y is typed into the field, Tab moves
# to OK and Enter presses it. Ctrl+S saves.
keys alt+Tab
wait_active "$window" || fail "Alt+Tab did not bring Tavrik back a second time"
sleep 0.3
keys alt+m o
dialog=$(wait_window "New Hot Key") || fail "Copy did not ask for a hot key"
wait_active "$dialog" || fail "the hot key dialog did not get the focus"
keys ctrl+alt+y Tab Return
wait_gone "New Hot Key" 20 || fail "OK did not close the hot key dialog"
wait_active "$window" || fail "the main window did not get the focus back after Copy"
keys ctrl+s
copy=""
for _ in $(seq 100); do
  copy=$(tr -d '\r' <"$macros" | grep -A3 -x "Ctrl + Alt + Y" | sed -n 4p || true)
  [ -n "$copy" ] && break
  sleep 0.1
done
[ "$copy" = "says bye" ] || fail "the saved file holds no copy of the second macro with Ctrl + Alt + Y"
[ "$(tr -d '\r' <"$macros" | grep -c -x 'Ctrl + Alt + [KUY]')" = 3 ] || fail "the saved file does not hold three macros"

# Alt+D opens the wizard and Esc closes it; the list has the focus again and Enter runs
# the chosen macro (still the second one).
keys alt+d
wizard=$(wait_window "Macro Wizard") || fail "Alt+D did not open the wizard"
wait_active "$wizard" || fail "the wizard did not get the focus"
keys Escape
wait_gone "Macro Wizard" 20 || fail "Esc did not close the wizard"
wait_active "$window" || fail "the main window did not get the focus back after the wizard"
sleep 0.3
keys Return
wait_typed "$scratch/target.log" "hellobyebye" 20 || fail "after the wizard, Enter in the list did not run the macro"

# File > Exit by its mnemonics ends the program.
keys alt+Tab
wait_active "$window" || fail "Alt+Tab did not bring Tavrik back before Exit"
keys alt+f x
wait_exit "$main" || fail "File > Exit did not end the program"

# A file in a folder that is not there is reported at start; Enter closes the box and the
# list is an empty Untitled one, which Exit leaves unwritten.
"$tavrik" "$scratch/Gone/Gone.tvx" >"$scratch/gone.log" 2>&1 &
gone=$!
pids+=("$gone")
box=$(wait_window "Error") || fail "a missing file was not reported"
wait_active "$box" || fail "the error box did not get the focus"
keys Return
untitled=$(wait_window "Untitled - Tavrik") || fail "after the box the list is not Untitled"
wait_active "$untitled" || fail "the main window did not get the focus after the box"
keys alt+f x
wait_exit "$gone" || fail "File > Exit did not end the program after the box"
[ ! -e "$scratch/Gone" ] || fail "a file was written for the missing name"
echo "PASS"
