#!/usr/bin/env bash
# Tavrik as a desktop citizen, under Xvfb with openbox and no system tray at first:
#   - Close minimises (there is no tray to hide in) and the window comes back from the
#     window list; a tray that starts later gets Tavrik's icon; when that tray goes away,
#     a window hidden in it comes back to the task bar, and hiding minimises again;
#   - the window's frame lies wholly on the screen, also at scale factor 2;
#   - the desktop notifications, on a private session bus with a notification service of
#     the test's own: the first hide into the tray, the minimise for want of a tray (once
#     each), and a run of one macro (-r) that finds nothing to play.
# Usage: desktop_x11_test.sh PROGRAM_FOLDER MAKE_TEST_MACROS TRAY_MANAGER NOTIFICATION_SERVER
set -euo pipefail
program_dir=$1
make_macros=$2
tray_manager=$3
notification_server=$4
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-desktop
start_x_session
use_scratch_home
notifications="$scratch/notifications.log"
start_notification_service "$notification_server" "$notifications"
# Waits for a notification whose body holds $1.
wait_notified() { wait_until 10 grep -qF -- "$1" "$notifications"; }
no_tray_hint="There is no system tray: Tavrik is minimised with its hot keys active."
tray_hint="Tavrik is in the system tray with its hot keys active. Click its icon to bring the window back."

macros="$scratch/Desktop.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}says hello${tab}${tab}1205${tab}1${tab}hello
EOF_MACROS

# The frame of window $1 (title bar and borders included) lies inside the 1024x768 screen.
frame_on_screen() {
  local x y width height left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\1=/p' | tr '[:upper:]' '[:lower:]')"
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  if [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le 1024 ] &&
    [ $((y + height + bottom)) -le 768 ]; then
    return 0
  fi
  echo "frame at $((x - left)),$((y - top)) size $((width + left + right))x$((height + top + bottom))" >&2
  return 1
}
window_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: //p'; }
wait_state() {
  for _ in $(seq 100); do [ "$(window_state "$1")" = "$2" ] && return 0; sleep 0.1; done
  echo "state $(window_state "$1"), wanted $2" >&2
  return 1
}

# At scale factor 2 the first start still fits the screen.
QT_SCALE_FACTOR=2 "$tavrik" "$macros" >"$scratch/scaled.log" 2>&1 &
scaled=$!
pids+=("$scaled")
window=$(wait_window "Desktop - Tavrik") || fail "the main window did not appear at scale 2"
sleep 0.5
frame_on_screen "$window" || fail "the window does not fit the screen at scale 2"
kill "$scaled"
wait "$scaled" 2>/dev/null || true
rm -rf "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf"

"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
window=$(wait_window "Desktop - Tavrik") || fail "the main window did not appear"
sleep 0.5
frame_on_screen "$window" || fail "the window's frame is not on the screen"

# No tray: Close minimises, and the window list brings the window back.
xdotool windowactivate --sync "$window" key alt+F4
wait_state "$window" Iconic || fail "Close did not minimise the window without a tray"
kill -0 "$main" || fail "Close ended the program"
wait_notified "$no_tray_hint" || fail "no notification said how to come back without a tray"
xdotool windowactivate --sync "$window" || fail "the window could not be brought back"
wait_state "$window" Normal || fail "the window did not come back"

# A tray that starts after Tavrik gets its icon.
"$tray_manager" >"$scratch/tray.log" 2>&1 &
tray=$!
pids+=("$tray")
for _ in $(seq 100); do grep -q '^dock ' "$scratch/tray.log" && break; sleep 0.1; done
grep -q '^dock ' "$scratch/tray.log" || fail "the tray that started later got no icon"

# Hidden in the tray when the tray goes away: the window comes back to the task bar.
xdotool windowactivate --sync "$window" key alt+F4
wait_gone "Desktop - Tavrik" || fail "Close did not hide the window into the tray"
wait_notified "$tray_hint" || fail "no notification said that Tavrik is in the tray"
kill "$tray"
wait "$tray" 2>/dev/null || true
wait_state "$window" Iconic || fail "the window stayed hidden when the tray went away"
xdotool windowactivate --sync "$window" || fail "the window could not be brought back"
wait_state "$window" Normal || fail "the window did not come back"

# With the tray gone, Activate Hot Keys & Hide minimises instead of hiding.
xdotool windowactivate --sync "$window" key alt+a
wait_state "$window" Iconic || fail "Activate Hot Keys & Hide hid the window with no tray to come back from"
[ "$(grep -cF -- "$no_tray_hint" "$notifications")" = 1 ] || fail "the minimise without a tray was told more than once"
[ "$(grep -cF -- "$tray_hint" "$notifications")" = 1 ] || fail "the hide into the tray was told more than once"
grep -q "^notify${tab}Tavrik${tab}Tavrik${tab}" "$notifications" || fail "the notifications are not Tavrik's"

# A run of one macro that has nothing to play says so by a notification, not a box, and
# ends with status 1: a trigger that is not in the file, and a file that is not there.
run_status=0
"$tavrik" -r "Ctrl + F11" "$macros" >"$scratch/run.log" 2>&1 || run_status=$?
[ "$run_status" = 1 ] || fail "a run of a missing trigger ended with status $run_status"
wait_notified "Unable to locate the hotkey (Ctrl + F11)" || fail "no notification named the missing trigger"
run_status=0
"$tavrik" -r "Ctrl + Alt + K" "$scratch/gone.tvx" >"$scratch/run.log" 2>&1 || run_status=$?
[ "$run_status" = 1 ] || fail "a run from a missing file ended with status $run_status"
wait_notified "its macro file \"$scratch/gone.tvx\" could not be read." || fail "no notification named the missing file"
window_gone "Error" || fail "a run of one macro showed a box although notifications work"
echo "PASS"
