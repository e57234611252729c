#!/usr/bin/env bash
# Drives the real program under Xvfb (openbox as the window manager) with keys only and
# checks that no macro file is lost or damaged:
#   - File > Open on a text file shows the error and keeps the open list and its name;
#     Exit then saves the list to its own file and leaves the text file alone;
#   - a second instance that hands a file over while Delete's question is up does not
#     change the list under it: Yes deletes from the list the question was about, that
#     list is written, and the handed-over file is opened afterwards, whole;
#   - a second start naming the file that is already open, or naming no file (as the
#     applications menu starts it), only brings the window forward: the unsaved change
#     stays and Exit saves it;
#   - a second start naming a file that is no macro file makes the running window say so.
# Usage: file_safety_x11_test.sh PROGRAM_FOLDER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
make_macros=$2
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-file-safety
start_x_session
use_scratch_home

# The trigger lines of a macro file, in order, joined by commas.
triggers_of() {
  grep -a -o '^Ctrl + Alt + [A-Z]' "$1" | paste -sd, -
}
# Activates window $1 and types the keys that follow.
keys_to() {
  local window=$1
  shift
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers "$@"
}
# Clicks the list's first row in main window $1 (below the menu, banner, buttons and the
# column headings), so that the list has the focus, then moves down $2 rows by key.
select_row() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool mousemove --window "$1" 60 152 click 1
  sleep 0.3
  xdotool key Home
  for _ in $(seq "$2"); do xdotool key Down; done
}

make_list() {
  local file=$1
  shift
  for trigger in "$@"; do
    printf '%s\t1\tmacro %s\t\t1205\t1\tx\n' "$trigger" "${trigger: -1}"
  done | "$make_macros" "$file" || fail "could not write $file"
}
first="$scratch/First.tvx"
second="$scratch/Second.tvx"
make_list "$first" "Ctrl + Alt + A" "Ctrl + Alt + B" "Ctrl + Alt + C"
make_list "$second" "Ctrl + Alt + X" "Ctrl + Alt + Y"
printf 'Shopping list\nmilk\n' >"$scratch/notes.tvx"

"$tavrik" "$first" >"$scratch/first.log" 2>&1 &
main=$!
pids+=("$main")
window=$(wait_window "First - Tavrik") || fail "main window did not appear"
sleep 0.5

# 1. Open a text file: the error, then the same list under the same name.
keys_to "$window" alt+f
sleep 0.3
xdotool key o
dialog=$(wait_window "Open") || fail "the Open dialog did not appear"
sleep 0.5
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool type --delay 20 "$scratch/notes.tvx"
xdotool key Return
error=$(wait_window "Error") || fail "opening a text file showed no error"
keys_to "$error" Return
wait_gone "Error" || fail "the error box did not close"
sleep 0.5
xdotool search --onlyvisible --name "^First - Tavrik\$" >/dev/null || fail "the failed file was adopted"

# 2. Delete's question is up when a second instance hands over the other file.
select_row "$window" 1
sleep 0.3
xdotool key Delete
question=$(wait_window "Question") || fail "Delete asked nothing"
"$tavrik" "$second" >"$scratch/second.log" 2>&1 &
handing=$!
wait_exit "$handing" || fail "the second instance did not end"
sleep 1
xdotool search --onlyvisible --name "^First - Tavrik\$" >/dev/null \
  || fail "the list changed while the question was up"
keys_to "$question" alt+y
wait_window "Second - Tavrik" >/dev/null || fail "the handed-over file was not opened after the question"

# 3. A second start naming the open file keeps the unsaved change (a deleted row).
sleep 0.5
window=$(wait_window "Second - Tavrik")
select_row "$window" 0
sleep 0.3
xdotool key Delete
question=$(wait_window "Question") || fail "Delete asked nothing"
keys_to "$question" alt+y
wait_gone "Question" || fail "the question did not close"
"$tavrik" "$second" >"$scratch/third.log" 2>&1 &
handing=$!
wait_exit "$handing" || fail "the third instance did not end"
sleep 1
"$tavrik" >"$scratch/fourth.log" 2>&1 &
handing=$!
wait_exit "$handing" || fail "the instance started without a file did not end"
sleep 1
xdotool search --onlyvisible --name "^Second - Tavrik\$" >/dev/null \
  || fail "a start without a file replaced the open list"

# 4. A handed-over file that is no macro file: the running window says which and why.
"$tavrik" "$scratch/notes.tvx" >"$scratch/fifth.log" 2>&1 &
handing=$!
wait_exit "$handing" || fail "the instance handing over a text file did not end"
error=$(wait_window "Error") || fail "the running window did not report the handed-over text file"
keys_to "$error" Return
wait_gone "Error" || fail "the error box did not close"

# Exit saves the open list: Second without its first row. First was written with its
# deletion before Second took its place; the text file is as it was.
window=$(wait_window "Second - Tavrik") || fail "the window went away"
keys_to "$window" alt+f
sleep 0.3
xdotool key x
wait_exit "$main" || fail "Exit did not end the program"
[ "$(triggers_of "$second")" = "Ctrl + Alt + Y" ] \
  || fail "Second.tvx holds '$(triggers_of "$second")', wanted the unsaved deletion kept"
[ "$(triggers_of "$first")" = "Ctrl + Alt + A,Ctrl + Alt + C" ] \
  || fail "First.tvx holds '$(triggers_of "$first")', wanted its deletion written before the hand-over"
[ "$(cat "$scratch/notes.tvx")" = $'Shopping list\nmilk' ] || fail "the text file was overwritten"
grep -q "^Last%20File%20Name=$second\$" "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf" \
  || fail "settings do not name the open file"
echo "PASS"
