#!/usr/bin/env bash
# Drives the Preferences sheet of the real program under Xvfb (openbox as the window
# manager) as a user would, with keys only:
#   - on the Recording page keyboard recording is turned off and the progress window's
#     position picked with a click and the stand-in window moved;
#   - the stop hot key becomes F9, the activation hot key Ctrl + Alt + R, a secure-macro
#     password is set, special keys coloured red and text bold; OK shows the email-server
#     note;
#   - in hot-key mode F9 ends a macro that repeats until stopped and Ctrl + Alt + R brings
#     the window back; View Secure Macros then asks for the new password;
#   - Exit writes the new values (the password never in the clear), and after a restart
#     F9 still stops the macro.
# Leaves screenshots of the four pages and the note in $TAVRIK_SCREENSHOT_DIR when set.
# Usage: preferences_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS SCREENSHOT_TOOL
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
screenshot_tool=$4
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-preferences
start_x_session
use_scratch_home
shots=${TAVRIK_SCREENSHOT_DIR:-$scratch}
conf="$XDG_CONFIG_HOME/Quorvane/Tavrik.conf"

shot() { "$screenshot_tool" "$shots/$1.png" 2>/dev/null || fail "screenshot $1"; }
keys() { for key in "$@"; do xdotool key --clearmodifiers "$key"; sleep 0.2; done; }
# Plays the until-stopped macro into the client, stops it with F9 and checks that it
# repeated and then stayed stopped.
stop_with_f9() {
  focus_window "Playback Target" || fail "the client window went away"
  check_stop_key "$scratch/target.log" ctrl+alt+u F9 "$1"
}

macros="$scratch/Prefs.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + U${tab}1${tab}until stopped${tab}${tab}1206${tab}1${tab}u<Delay (100)>
EOF_MACROS
"$key_logger" "Playback Target" "$scratch/target.log" &
pids+=($!)
focus_window "Playback Target" || fail "the client window did not come up"
wait_file_line "$scratch/target.log" ready || fail "the client window did not get the focus"

"$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
window=$(wait_window "Prefs - Tavrik") || fail "main window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

# File > Preferences, the Program page: stop key F9, activation key Ctrl + Alt + R and a
# secure-macro password typed twice.
keys alt+f p
wait_window Preferences >/dev/null || fail "the Preferences sheet did not open"
sleep 0.5
shot prefs-macro-type
keys ctrl+Tab
shot prefs-recording

# The Recording page: keyboard recording off (Alt+K, which also puts the focus in the
# page), then Tab to "&Change Progress Window Position"; a click on the screen places the
# stand-in progress window, which is then moved, and "&I like where the Progress window
# is" takes its place.
keys alt+k Tab Tab Tab Tab Tab space
wait_window Tavrik >/dev/null || fail "no message before picking the progress position"
keys Return
wait_gone Tavrik || fail "the message did not close"
xdotool mousemove 600 500 click 1
wait_window Tavrik >/dev/null || fail "no message after the click"
keys Return
wait_gone Tavrik || fail "the second message did not close"
standin=$(wait_window "Tavrik Progress") || fail "the stand-in progress window did not appear"
shot prefs-progress-standin
xdotool windowmove "$standin" 300 250
sleep 0.5
keys alt+i
wait_gone "Tavrik Progress" || fail "the stand-in progress window did not close"
shot prefs-progress-taken
keys ctrl+Tab
shot prefs-program-opened
keys alt+t F9 alt+v ctrl+alt+r alt+n
xdotool type --delay 50 'pw 1'
keys alt+g
xdotool type --delay 50 'pw 1'
sleep 0.3
shot prefs-program

# The Colors page: Special Keys becomes pure red through the colour dialog, and plain
# text bold (which also takes the focus off the colour button, so that Return is OK).
keys ctrl+Tab
shot prefs-colors
keys alt+s
wait_window "Select Color" >/dev/null || fail "the colour dialog did not open"
sleep 0.3
keys alt+h ctrl+a
xdotool type --delay 30 '#ff0000'
keys Return
wait_gone "Select Color" || fail "the colour dialog did not close"
sleep 0.3
keys alt+x
shot prefs-colors-changed

# OK: no email server yet, so the note comes first.
keys Return
wait_window Tavrik >/dev/null || fail "the email-server note did not appear"
sleep 0.3
shot note-no-email-server
keys Return
wait_gone Preferences || fail "OK did not close the sheet"

# Hot-key mode: F9 stops the until-stopped macro; Ctrl + Alt + R shows the window again.
xdotool windowactivate --sync "$window" 2>/dev/null || true
keys alt+a
sleep 1
stop_with_f9 "after OK"
xdotool key --clearmodifiers ctrl+alt+r
window=$(wait_window "Prefs - Tavrik") || fail "the new activation hot key did not show the window"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

# View Secure Macros asks for the new password.
keys alt+o s
wait_window Password >/dev/null || fail "View Secure Macros did not ask for the password"
xdotool type --delay 50 'pw 1'
keys Return
wait_gone Password || fail "the password was not accepted"
xdotool search --onlyvisible --name '^Tavrik$' >/dev/null 2>&1 && fail "the password was refused"

# Exit writes the values; the password is stored protected.
xdotool windowactivate --sync "$window" 2>/dev/null || true
keys alt+f x
wait_exit "$main" || fail "Exit did not end the program"
grep -qx 'Macro%20Stop%20Hot%20Key=F9' "$conf" || fail "stop hot key not written"
grep -qx 'Activation%20Hot%20Key=Ctrl + Alt + R' "$conf" || fail "activation hot key not written"
grep -qx 'SpecialKeyColor=255' "$conf" || fail "special-key colour not written"
grep -qx 'TextBold=1' "$conf" || fail "bold text not written"
grep -qx 'Record%20Keyboard=0' "$conf" || fail "keyboard recording flag not written"
x=$(sed -n 's/^ProgressX=//p' "$conf")
y=$(sed -n 's/^ProgressY=//p' "$conf")
if ! { [ "$x" -ge 270 ] && [ "$x" -le 330 ] && [ "$y" -ge 220 ] && [ "$y" -le 280 ]; }; then
  fail "progress position $x,$y is not where the stand-in was moved"
fi
grep -q '^Secure%20Password=' "$conf" || fail "secure password not written"
! grep -q 'pw 1' "$conf" || fail "the password is in the settings file in the clear"

# A restart in hot-key mode keeps the stop key.
"$tavrik" -m "$macros" >"$scratch/restart.log" 2>&1 &
pids+=($!)
sleep 2
stop_with_f9 "after a restart"
echo "PASS"
