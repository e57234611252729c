#!/usr/bin/env bash
# The program on small and scaled screens, as a user meets it:
#   - at scale 2 on a 1280x1024 screen (640x512 device-independent pixels) the main
#     window, the Macro Wizard and Preferences open whole on the screen; the main
#     window's buttons show their pictures only, and Alt+D still opens the wizard;
#   - the main window, made 1000x700 screen pixels there, is stored in device-independent
#     pixels and opens 500x350 at scale 1 on a 1280x800 screen, where Preferences opens
#     whole too.
# Leaves screenshots of each window in $TAVRIK_SCREENSHOT_DIR when set.
# Usage: scaled_screen_x11_test.sh PROGRAM_FOLDER SCREENSHOT_TOOL
set -euo pipefail
program_dir=$1
screenshot_tool=$2

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-scaled-screen
use_scratch_home
shots=${TAVRIK_SCREENSHOT_DIR:-$scratch}
conf="$XDG_CONFIG_HOME/Quorvane/Tavrik.conf"
cp "$program_dir/Sample Macros.tvx" "$scratch/Scaled.tvx"

shot() { "$screenshot_tool" "$shots/$1.png" 2>/dev/null || fail "screenshot $1"; }
# The geometry of window $1 in screen pixels, as "X Y WIDTH HEIGHT".
geometry() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}
# Fails unless window $1, named $2, lies whole on a screen of $3 by $4 pixels.
check_on_screen() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$3" ] || [ $((y + h)) -gt "$4" ]; then
    fail "$2 is ${w}x$h at $x,$y on a screen of $3x$4"
  fi
}
stored() { sed -n "s/^$1=//p" "$conf"; }
# Opens Preferences from the menu, checks it is on a screen of $1 by $2 pixels, takes
# screenshot $3 (and $3-recording and so on of the other pages) and cancels it.
check_preferences() {
  key alt+f p
  local sheet
  sheet=$(wait_window Preferences) || fail "Preferences did not open"
  sleep 0.5
  check_on_screen "$sheet" Preferences "$1" "$2"
  shot "$3"
  for page in recording program colors; do
    key ctrl+Tab
    shot "$3-$page"
  done
  key Escape
  wait_gone Preferences || fail "Escape did not close Preferences"
}
# Starts the program at scale $1 and waits for its main window; sets tavrik_pid and main.
start_scaled() {
  QT_SCALE_FACTOR=$1 "$program_dir/tavrik" "$scratch/Scaled.tvx" >>"$scratch/tavrik.log" 2>&1 &
  tavrik_pid=$!
  pids+=("$tavrik_pid")
  main=$(wait_window "Scaled - Tavrik") || fail "the main window did not appear at scale $1"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  sleep 0.5
}
exit_program() {
  key alt+f x
  wait_exit "$tavrik_pid" || fail "File > Exit did not end the program"
}

start_x_session_of 1280x1024
start_scaled 2
check_on_screen "$main" "the main window" 1280 1024
shot main-window-scale2
key alt+d
wizard=$(wait_window "Macro Wizard") || fail "Alt+D did not open the wizard while the buttons show pictures only"
sleep 0.5
check_on_screen "$wizard" "the Macro Wizard" 1280 1024
shot wizard-scale2
key Escape
wait_gone "Macro Wizard" || fail "Escape did not close the wizard"
check_preferences 1280 1024 preferences-scale2
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool windowsize --sync "$main" 1000 700
sleep 0.5
exit_program
[ "$(($(stored Right) - $(stored Left)))x$(($(stored Bottom) - $(stored Top)))" = 500x350 ] ||
  fail "stored $(grep -E '^(Left|Top|Right|Bottom)=' "$conf" | tr '\n' ' ')for a window of 1000x700 pixels at scale 2"

start_x_session_of 1280x800
start_scaled 1
read -r _ _ width height < <(geometry "$main")
[ "${width}x$height" = 500x350 ] || fail "the main window came back ${width}x$height at scale 1, not 500x350"
shot main-window-scale1
check_preferences 1280 800 preferences-scale1
exit_program
echo "PASS"
