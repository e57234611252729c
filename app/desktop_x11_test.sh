#!/usr/bin/env bash
# Tavrik as a desktop citizen, under Xvfb with openbox and no system tray at first:
#   - Close minimises (there is no tray to hide in) and the window comes back from the
#     window list; a tray that starts later gets Tavrik's icon; when that tray goes away,
#     a window hidden in it comes back to the task bar, and hiding minimises again;
#   - the window's frame lies wholly on the screen, also at scale factor 2.
# Usage: desktop_x11_test.sh PROGRAM_FOLDER MAKE_TEST_MACROS TRAY_MANAGER
set -euo pipefail
program_dir=$1
make_macros=$2
tray_manager=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-desktop
start_x_session
use_scratch_home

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
kill "$tray"
wait "$tray" 2>/dev/null || true
wait_state "$window" Iconic || fail "the window stayed hidden when the tray went away"
xdotool windowactivate --sync "$window" || fail "the window could not be brought back"
wait_state "$window" Normal || fail "the window did not come back"

# With the tray gone, Activate Hot Keys & Hide minimises instead of hiding.
xdotool windowactivate --sync "$window" key alt+a
wait_state "$window" Iconic || fail "Activate Hot Keys & Hide hid the window with no tray to come back from"
echo "PASS"
