#!/usr/bin/env bash
# Recorded macros, made through the wizard of the real program under Xvfb by keys only
# (xdotool): keys and a mouse click recorded into a key-logging client on the us layout
# (Ctrl + Alt + R), and keys with symbols and an umlaut on the de layout (Ctrl + Alt + W).
# The file is saved, the program closed and started again, each macro opened with Edit
# and finished unchanged (the first through Create/Edit and OK); the file saved then is
# the same byte for byte. Then each macro, on the layout it was recorded on, replays
# exactly what was typed while it was recorded.
# Usage: recording_roundtrip_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
# shellcheck source=testing/round_trip.sh
source "$(dirname "$0")/testing/round_trip.sh"
begin_test tavrik-recording-roundtrip
start_x_session
use_scratch_home

macros="$scratch/Recorded.tvx"
main_title="Recorded - Tavrik"
client="Recording Target"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}greeting${tab}${tab}1205${tab}1${tab}hello
EOF_MACROS

"$key_logger" "$client" "$scratch/target.log" &
pids+=($!)
focus_window "$client" || fail "the client window did not come up"
target=$(xdotool search --name "^$client\$" | head -1)

us_keys() {
  xdotool type --delay 60 "Hi, you 1+1=2!"
  xdotool mousemove --window "$target" 40 40 click 1
}
# On de: z and y, Shift and 2 ("), AltGr and Q (@), the o umlaut, Shift and comma (;).
de_keys() { xdotool key --delay 60 z y shift+2 ISO_Level3_Shift+q odiaeresis shift+comma; }
us_text='Hi, you 1+1=2!'
de_text='zy"@ö;'

start_program
add_macro alt+r
key alt+n
key ctrl+alt+r
key alt+n
record us_keys
key alt+n
finish
typed_is "$scratch/target.log" "$us_text" || fail "the client got '$(typed "$scratch/target.log")' while recording on us"

setxkbmap -layout de || fail "setxkbmap could not set the German layout"
add_macro alt+r
key alt+n
key ctrl+alt+w
key alt+n
record de_keys
key alt+n
finish
setxkbmap -layout us
typed_is "$scratch/target.log" "$us_text$de_text" ||
  fail "the client got '$(typed "$scratch/target.log")' while recording on de"

save_and_exit
cp "$macros" "$scratch/made.tvx"

start_program
edit_row 1 alt+n editor alt+n
edit_row 2 alt+n alt+n
save_and_exit
same_file "$scratch/made.tvx"

# Hot keys are on with the main window hidden.
start_program
key alt+a
wait_gone "$main_title" || fail "Activate Hot Keys & Hide did not hide the window"
focus_window "$client" || fail "the client window went away"
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+r
wait_typed "$scratch/target.log" "$us_text$de_text$us_text" || fail "the us recording did not replay what was typed"
setxkbmap -layout de
focus_window "$client"
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+w
wait_typed "$scratch/target.log" "$us_text$de_text$us_text$de_text" ||
  fail "the de recording did not replay what was typed"
echo "PASS"
