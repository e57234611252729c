#!/usr/bin/env bash
# A recording that loses its input, with the real program under Xvfb (openbox), driven by
# keys only: Add, a recorded macro with a hot key, Record, a few keys typed into a
# key-logging client, then the recorder's X connection is closed from outside (as xkill
# does). The interruption message appears, the program lives on, the wizard and the main
# window come back with what was recorded before the break, and Finish and Save keep
# those keys.
# Leaves a screenshot of the message in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: recording_interrupt_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS X_CLIENTS SCREENSHOT
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
x_clients=$4
screenshot=$5
tvx="$program_dir/tvx"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-interrupt
start_x_session
use_scratch_home

# The connection the program opened after the list in $1 was taken (its recorder's).
new_connection() {
  local now
  for _ in $(seq 50); do
    now=$("$x_clients" list "$tavrik_pid" | grep -vxF -f "$1" || true)
    if [ "$(wc -l <<<"$now")" -eq 1 ] && [ -n "$now" ]; then echo "$now"; return 0; fi
    sleep 0.1
  done
  return 1
}
# The virtual keys pressed in the file's first macro.
pressed() {
  "$tvx" dump "$macros" | python3 -c '
import json, sys
macro = json.load(sys.stdin)["macros"][0]
print(" ".join(str(e["paramL"] & 0xFF) for e in macro["eventList"]["events"] if e["message"] in (256, 260)))'
}

# The server gives a new connection the lowest free slot, and the recorder connects just
# after the typed-key reporter closed, so it would mostly take the reporter's slot and look
# like no new connection. A client that holds a low slot from the start and leaves just
# before Record makes the recorder's connection one the program never had before.
xdotool search --sync --name '^never shown$' >/dev/null 2>&1 &
slot_keeper=$!
pids+=("$slot_keeper")
for _ in $(seq 50); do [ -n "$("$x_clients" list "$slot_keeper")" ] && break; sleep 0.1; done
[ -n "$("$x_clients" list "$slot_keeper")" ] || fail "the slot keeper did not connect"

macros="$scratch/Cut.tvx"
"$make_macros" "$macros" </dev/null || fail "could not write the empty macro file"
start_key_logger "$key_logger" "Interrupt Target" "$scratch/target.log"
start_tavrik "$program_dir" "$macros"

xdotool windowactivate --sync "$main"
key alt+d
wait_window "Macro Wizard" >/dev/null || fail "Add did not open the wizard"
key alt+r
key alt+n
key alt+n
key ctrl+alt+k
key alt+n
"$x_clients" list "$tavrik_pid" >"$scratch/before.txt"
[ -s "$scratch/before.txt" ] || fail "the server lists no connection of the program"
kill "$slot_keeper"
for _ in $(seq 50); do [ -z "$("$x_clients" list "$slot_keeper")" ] && break; sleep 0.1; done
key space
wait_gone "Macro Wizard" || fail "the wizard stayed visible while recording"
recorder=$(new_connection "$scratch/before.txt") || fail "no recording connection appeared"
focus_window "Interrupt Target" || fail "the client window went away"
sleep 0.3
xdotool type --delay 60 'ab'
sleep 0.5

# The recorder's connection breaks.
"$x_clients" kill "$recorder" || fail "could not close the recorder's connection"
box=$(wait_window "Tavrik") || fail "no interruption message appeared"
kill -0 "$tavrik_pid" 2>/dev/null || fail "the program ended when its recorder lost the connection"
[ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] && { sleep 0.3; "$screenshot" "$TAVRIK_SCREENSHOT_DIR/recording-interrupted.png" || true; }
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
key Return
wait_gone "Tavrik" || fail "the message did not close"
wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the interruption"
wait_window "Cut - Tavrik" >/dev/null || fail "the main window did not come back after the interruption"
kill -0 "$tavrik_pid" 2>/dev/null || fail "the program ended after the interruption"

# The keys typed before the break were kept: Next, a description, Finish and Save.
focus_window "Macro Wizard" || fail "the wizard cannot be focused"
key alt+n
xdotool type --delay 30 'cut short'
key Return
wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
focus_window "Cut - Tavrik" || fail "the main window went away"
key alt+f
key s
for _ in $(seq 50); do [ "$(pressed 2>/dev/null || true)" = "65 66" ] && break; sleep 0.1; done
[ "$(pressed)" = "65 66" ] || fail "the file holds the keys '$(pressed)', wanted A B (65 66)"
grep -q '"description": *"cut short"' <(PYTHONIOENCODING=utf-8 "$tvx" dump "$macros") ||
  fail "the file lacks the macro's description"
echo "PASS"
