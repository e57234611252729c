#!/usr/bin/env bash
# Quick Record from the tray menu with the real program under Xvfb (openbox and a test
# tray), by mouse and keys only: the program hides into the tray, a right click on its tray
# icon opens the tray menu, "&Quick Record" (Q) brings the main window back and opens the
# Macro Wizard in front of it, as Add does; the wizard then makes a recorded macro that
# Save writes to the file.
# Leaves a screenshot in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: quick_record_x11_test.sh PROGRAM_FOLDER MAKE_TEST_MACROS TRAY_MANAGER SCREENSHOT
set -euo pipefail
program_dir=$1
make_macros=$2
tray_manager=$3
screenshot=$4
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-quick-record
start_x_session
use_scratch_home


"$tray_manager" >"$scratch/tray.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q '^ready' "$scratch/tray.log" && break; sleep 0.1; done
macros="$scratch/Quick.tvx"
"$make_macros" "$macros" </dev/null || fail "could not write the empty macro file"
"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
tavrik_pid=$!
pids+=("$tavrik_pid")
main=$(wait_window "Quick - Tavrik") || fail "the main window did not appear"
for _ in $(seq 100); do grep -q '^dock ' "$scratch/tray.log" && break; sleep 0.1; done
icon=$(awk '/^dock /{print $2; exit}' "$scratch/tray.log")
[ -n "$icon" ] || fail "the program put no icon into the tray"

# Into the tray.
xdotool windowactivate --sync "$main"
key alt+a
wait_gone "Quick - Tavrik" || fail "Activate Hot Keys & Hide did not hide the window"

# The tray shows the icon (the test tray only reports it; showing it is a tray's part).
xdotool windowmap --sync "$icon"
xdotool mousemove --sync --window "$icon" 11 11
sleep 0.3
xdotool click 3
sleep 0.5
key q
wizard=$(wait_window "Macro Wizard") || fail "Quick Record did not open the wizard"
wait_window "Quick - Tavrik" >/dev/null || fail "Quick Record did not bring the main window back"
wait_active "$wizard" 5 || fail "the wizard is not in front"
[ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] && { sleep 0.3; "$screenshot" "$TAVRIK_SCREENSHOT_DIR/quick-record.png" || true; }

# The first page is Add's: the macro kinds, "Remember mouse and keyboard events" among them.
key alt+r
key alt+n
key alt+n
key ctrl+alt+q
key alt+n
[ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] && { sleep 0.3; "$screenshot" "$TAVRIK_SCREENSHOT_DIR/quick-record-page.png" || true; }
key space
wait_gone "Macro Wizard" || fail "Record did not start a recording"
sleep 0.5
xdotool type --delay 60 'qr'
sleep 0.3
xdotool key Pause
wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the stop key"
xdotool windowactivate --sync "$wizard"
key alt+n
xdotool type --delay 30 'quick one'
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
xdotool windowactivate --sync "$main"
key alt+f
key s
json=$("$program_dir/tvx" dump "$macros" | tr -d '\n ')
grep -q '"trigger":"Ctrl+Alt+Q"' <<<"$json" || fail "the file lacks the quick macro: $json"
grep -q '"description":"quickone"' <<<"$json" || fail "the file lacks the description: $json"
kill -0 "$tavrik_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
