#!/usr/bin/env bash
# Plays macros with the real program and run-time libraries under Xvfb (openbox as the
# window manager) into a small client window that logs every key it receives:
#   - "tavrik -r<trigger> file" plays that macro into the client and ends;
#   - a global hot key pressed with xdotool plays its macro; held down while its macro,
#     whose first key is the hot key's own, starts, the first character arrives once,
#     whether the key comes up within the player's wait for held keys or after it;
#   - typing a Type-A-Macro sequence replaces it with the macro's text;
#   - a window whose title matches comes to the front and its macro plays into it;
#   - the stop hot key (Pause) ends a macro that repeats until stopped, also while Shift
#     is held;
#   - "tavrik -r" beside the running program plays into the client window (no box of
#     Tavrik's takes its keys), the stop key ends it and the process ends;
#   - macros at speed 1 and 5 keep the pace of their speed between visible characters,
#     capitals and shifted symbols too (Shift goes with its character), by the client
#     window's time stamps.
# Usage: playback_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../../platform/x11/testing/x_session.sh"
begin_test tavrik-playback
start_x_session
use_scratch_home

macros="$scratch/Playback.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}hot key${tab}${tab}1205${tab}1${tab}hello
qzx${tab}2${tab}typed${tab}${tab}1205${tab}1${tab}done
Trigger Window${tab}3${tab}window${tab}${tab}1205${tab}1${tab}win
Ctrl + Alt + U${tab}1${tab}until stopped${tab}${tab}1206${tab}1${tab}u<Delay (100)>
Ctrl + Alt + H${tab}1${tab}own key first${tab}${tab}1205${tab}1${tab}hi
Ctrl + Alt + 1${tab}1${tab}pace 1${tab}${tab}1205${tab}1${tab}Ab@Cd${tab}1
Ctrl + Alt + 5${tab}1${tab}pace 5${tab}${tab}1205${tab}1${tab}Ab@Cd${tab}5
EOF_MACROS

# The client window that receives the keys.
"$key_logger" "Playback Target" "$scratch/target.log" &
pids+=($!)
focus_window "Playback Target" || fail "the client window did not come up"
wait_file_line "$scratch/target.log" ready || fail "the client window did not get the focus"

# 1. The command-line run plays its macro and the program ends.
"$tavrik" "-rCtrl + Alt + K" "$macros" >"$scratch/run.log" 2>&1 &
run=$!
pids+=("$run")
wait_typed "$scratch/target.log" "hello" || fail "-r did not play its macro"
wait_exit "$run" || fail "the program did not end after the -r run"

# 2. The program in hot-key mode: a global hot key plays its macro.
"$tavrik" -m "$macros" >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
sleep 2
focus_window "Playback Target" || fail "the client window went away"
sleep 0.3
xdotool key --clearmodifiers ctrl+alt+k
wait_typed "$scratch/target.log" "hellohello" || fail "the hot key did not play its macro"
# The server's own repeats of a key held that long would type into the window too.
xset r off
for hold in 0.3 1.5; do
  before=$(typed "$scratch/target.log")
  xdotool keydown ctrl+alt+h
  sleep "$hold"
  xdotool keyup ctrl+alt+h
  wait_typed "$scratch/target.log" "${before}hi" || fail "the hot key held for $hold s: the first character not once"
done
xset r on

# 3. Typing a Type-A-Macro sequence replaces it with the macro's text.
sleep 0.5
xdotool type --delay 80 qzx
wait_typed "$scratch/target.log" "hellohellohihidone" || fail "the typed sequence was not replaced"

# 4. A window whose title matches comes to the front and its macro plays into it.
sleep 0.5
"$key_logger" "Trigger Window" "$scratch/trigger.log" &
pids+=($!)
wait_typed "$scratch/trigger.log" "win" || fail "the window trigger did not play into its window"

# 5. The stop hot key ends a macro that repeats until stopped.
focus_window "Playback Target" || fail "the client window went away"
check_stop_key "$scratch/target.log" ctrl+alt+u Pause "the stop hot key"
after=$(typed "$scratch/target.log")
kill -0 "$main" 2>/dev/null || fail "the program ended"

# The program plays again after the stop.
xdotool key --clearmodifiers ctrl+alt+k
wait_typed "$scratch/target.log" "${after}hello" || fail "no playback after the stop"

# 6. The stop hot key ends a playback while Shift is held.
sleep 0.5
xdotool key --clearmodifiers ctrl+alt+u
wait_grown "$scratch/target.log" 3 || fail "the until-stopped macro did not start again"
xdotool keydown shift key Pause keyup shift
sleep 0.5
stays_still "$scratch/target.log" || fail "the stop key with Shift held did not stop the macro"

# 7. A run-one-macro start beside the running program, which holds the stop key.
"$tavrik" "-rCtrl + Alt + U" "$macros" >"$scratch/run2.log" 2>&1 &
run2=$!
pids+=("$run2")
wait_grown "$scratch/target.log" 3 || fail "the run-one-macro start did not play into the client window"
[ -z "$(xdotool search --name '^Error$' 2>/dev/null || true)" ] || fail "a box of Tavrik's appeared"
xdotool key Pause
wait_exit "$run2" || fail "the run-one-macro process did not end after the stop key"
stays_still "$scratch/target.log" || fail "typing went on after the stop key"
kill -0 "$main" 2>/dev/null || fail "the program ended"

# 8. The pace at speed 1 and 5: each character takes the speed's two gaps (its press and
# its release: 250 ms each at speed 1, 40 ms at speed 5), within a quarter or 30 ms for a
# loaded machine; a gap of its own for a Shift press would be half a character more.
check_pace() {
  python3 - "$1" "$2" <<'PY'
import sys
path, per_character = sys.argv[1], int(sys.argv[2]) * 1_000_000
lines = [line.split() for line in open(path).read().splitlines()]
arrivals = [(bytes.fromhex(p[1]).decode(), int(p[2])) for p in lines if len(p) == 3 and p[0] == "text"]
allowance = max(per_character // 4, 30_000_000)
text = "".join(c for c, _ in arrivals)
gaps = [b[1] - a[1] for a, b in zip(arrivals, arrivals[1:])]
print(f"{text}: gaps {[g // 1_000_000 for g in gaps]} ms, wanted {per_character // 1_000_000} ms each")
sys.exit(0 if text == "Ab@Cd" and all(abs(g - per_character) <= allowance for g in gaps) else 1)
PY
}
for speed_and_gap in 1:250 5:40; do
  speed=${speed_and_gap%:*}
  "$key_logger" "Pace Target $speed" "$scratch/pace$speed.log" &
  pids+=($!)
  focus_window "Pace Target $speed" || fail "the pace window did not come up"
  wait_file_line "$scratch/pace$speed.log" ready || fail "the pace window did not get the focus"
  xdotool key --clearmodifiers "ctrl+alt+$speed"
  wait_typed "$scratch/pace$speed.log" "Ab@Cd" || fail "the speed $speed macro did not play"
  check_pace "$scratch/pace$speed.log" $((2 * ${speed_and_gap#*:})) || fail "the pace at speed $speed"
done
echo "PASS"
