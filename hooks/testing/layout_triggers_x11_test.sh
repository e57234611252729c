#!/usr/bin/env bash
# The program on a German keyboard layout under Xvfb (openbox), driven only by keys:
#   - Type-A-Macro sequences with symbols ("sig;" and "x@y") fire when typed there (";"
#     is Shift and comma, "@" AltGr and Q) and are replaced by their macro's text;
#   - a hot key whose Ctrl and Alt are held 300 ms after its key types its macro exactly.
# The client window logs what it receives.
# Usage: layout_triggers_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../../platform/x11/testing/x_session.sh"
begin_test tavrik-layouts
start_x_session
use_scratch_home
# The characters a German layout types are read from the logger's UTF-8 "text" lines.
key_log_lines=text

setxkbmap -layout de || fail "setxkbmap could not set the German layout"

macros="$scratch/Layouts.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
sig;${tab}2${tab}signature${tab}${tab}1205${tab}1${tab}Best regards
x@y${tab}2${tab}address${tab}${tab}1205${tab}1${tab}[a@b.c]
Ctrl + Alt + H${tab}1${tab}held${tab}${tab}1205${tab}1${tab}Held: {x} \\ 5 < 6!
EOF_MACROS

"$key_logger" "Layout Target" "$scratch/target.log" &
pids+=($!)
focus_window "Layout Target" || fail "the client window did not come up"
wait_file_line "$scratch/target.log" ready || fail "the client window did not get the focus"

"$tavrik" -m "$macros" >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
sleep 2
focus_window "Layout Target" || fail "the client window went away"
sleep 0.3

# 1. "sig;" typed on the German keyboard: s, i, g, then Shift and the comma key.
xdotool key --delay 60 s i g shift+comma
wait_typed "$scratch/target.log" "Best regards" || fail "the sequence sig; did not fire on de"

# 2. "x@y": x, AltGr and Q, then the key that types y there.
sleep 0.5
xdotool key --delay 60 x ISO_Level3_Shift+q y
wait_typed "$scratch/target.log" "Best regards[a@b.c]" || fail "the sequence x@y did not fire on de"

# 3. The hot key, with Ctrl and Alt still held 300 ms after its key comes up.
sleep 0.5
xdotool keydown ctrl+alt+h
xdotool keyup h
sleep 0.3
xdotool keyup alt ctrl
wait_typed "$scratch/target.log" 'Best regards[a@b.c]Held: {x} \ 5 < 6!' \
  || fail "the held hot key's macro did not arrive exactly"
kill -0 "$main" 2>/dev/null || fail "the program ended"
echo "PASS"
