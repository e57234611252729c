#!/usr/bin/env bash
# Starts the real program under Xvfb (with openbox as the window manager) and checks the
# single instance: a second instance hands its file over and ends, a ".txt" name is
# ignored, a ".tvx" name is opened, a killed instance does not block the next start, and
# Exit writes the settings. Leaves a screenshot of the main window on the sample macros
# at $TAVRIK_SCREENSHOT and one of the Macro Wizard over it at $TAVRIK_SCREENSHOT_WIZARD
# (default: in the scratch folder, deleted at the end).
# Usage: tavrik_x11_test.sh PROGRAM_FOLDER SCREENSHOT_TOOL
set -euo pipefail
program_dir=$1
screenshot_tool=$2
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-x11
start_x_session
use_scratch_home

sample="$program_dir/Sample Macros.tvx"
"$tavrik" "$sample" >"$scratch/first.log" 2>&1 &
first=$!
pids+=("$first")
window=$(wait_window "Sample Macros - Tavrik") || fail "main window on the sample macros did not appear"
sleep 0.5
shot=${TAVRIK_SCREENSHOT:-$scratch/main-window.png}
"$screenshot_tool" "$shot" 2>/dev/null || fail "screenshot"
[ -s "$shot" ] || fail "empty screenshot"

# Add (Alt+D) opens the Macro Wizard over the list; Esc closes it.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+d
wizard=$(wait_window "Macro Wizard") || fail "Add did not open the wizard"
sleep 0.5
wizard_shot=${TAVRIK_SCREENSHOT_WIZARD:-$scratch/wizard.png}
"$screenshot_tool" "$wizard_shot" 2>/dev/null || fail "screenshot of the wizard"
[ -s "$wizard_shot" ] || fail "empty screenshot of the wizard"
xdotool windowactivate --sync "$wizard" >/dev/null 2>&1 || true
xdotool key Escape
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "^Macro Wizard\$" >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name "^Macro Wizard\$" >/dev/null 2>&1 || fail "Esc did not close the wizard"

# A second instance with a ".txt" name hands it over and ends; the first ignores it.
"$tavrik" "$scratch/notes.txt" >"$scratch/second.log" 2>&1 &
second=$!
wait_exit "$second" || fail "second instance did not end cleanly"
sleep 0.5
xdotool search --name "^Sample Macros - Tavrik\$" >/dev/null || fail "a .txt name was opened"
[ ! -e "$XDG_RUNTIME_DIR/tavrik/~tvxtemp.ini" ] || fail "hand-over file left behind"
[ -z "$(find "$XDG_RUNTIME_DIR/tavrik" -perm /077)" ] || fail "runtime files open to others"

# A ".tvx" name is opened by the first instance.
cp "$sample" "$scratch/Other List.tvx"
"$tavrik" "$scratch/Other List.tvx" >"$scratch/third.log" 2>&1 &
third=$!
wait_exit "$third" || fail "third instance did not end cleanly"
wait_window "Other List - Tavrik" >/dev/null || fail "handed-over .tvx file not opened"

# A killed first instance never blocks the next start.
kill -9 "$first"
wait "$first" 2>/dev/null || true
"$tavrik" "$scratch/Other List.tvx" >"$scratch/fourth.log" 2>&1 &
fourth=$!
pids+=("$fourth")
window=$(wait_window "Other List - Tavrik") || fail "start after a killed instance did not show its window"

# File > Exit ends the program and writes the settings.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
wait_exit "$fourth" || fail "Exit did not end the program"
grep -q "^Last%20File%20Name=$scratch/Other List.tvx\$" "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf" \
  || fail "settings not written at Exit"
grep -q '^Path=' "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf" || fail "Path not written"
echo "PASS"
