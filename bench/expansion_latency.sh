#!/usr/bin/env bash
# How soon a Type-A-Macro expansion starts: the real program under Xvfb (openbox), a
# key-logging client in front, and the trigger typed by xdotool. For each speed, the time
# from the trigger's last character arriving in the client to the first Backspace and to
# the first character of the macro's text, over interleaved rounds: median with the
# fastest and slowest round. Goal: the first character within 30 ms at every speed.
# The erase and modifier-reset groups go at full pace; the macro's own events keep their
# speed, and a Shift goes with the letter it makes capital: a text that starts with a
# capital is measured beside the one that starts with a small letter.
# Usage: bench/expansion_latency.sh [BUILD_DIR] [ROUNDS]   (default build/release, 7 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${2:-7}
if [ ! -d "$build" ]; then
  cmake --preset "$(basename "$build")" >/dev/null
fi
cmake --build "$build" --target tavrik tavrik-key-logger make_test_macros -j "$(nproc)" >/dev/null

# shellcheck source=../platform/x11/testing/x_session.sh
source platform/x11/testing/x_session.sh
begin_test tavrik-expansion-bench
start_x_session
use_scratch_home

# Each case: trigger, speed, text. No trigger ends another.
cases=("x01q 1 expanded" "x05q 5 expanded" "x11q 11 expanded" "y01q 1 Expanded" "y05q 5 Expanded" "y11q 11 Expanded")
macros="$scratch/Expansions.tvx"
tab=$'\t'
for case in "${cases[@]}"; do
  read -r trigger speed text <<<"$case"
  printf '%s\n' "${trigger}${tab}2${tab}speed $speed${tab}${tab}1205${tab}1${tab}${text}${tab}${speed}"
done | "$build/tests/make_test_macros" "$macros" || fail "could not write the macros"

"$build/bin/tavrik-key-logger" "Bench target" "$scratch/target.log" &
pids+=($!)
target=$(wait_window "Bench target") || fail "the client window did not come up"
"$build/bin/tavrik" -m "$macros" >"$scratch/tavrik.log" 2>&1 &
pids+=($!)
xdotool windowactivate --sync "$target" >/dev/null 2>&1 || fail "the client window did not take the focus"

# Prints "first-Backspace-ms first-character-ms" for the "text" lines after line $1 of
# the log, once the whole expansion has arrived; the trigger is $2, the text $3.
latency() {
  python3 - "$scratch/target.log" "$1" "$2" "$3" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()[int(sys.argv[2]):]
trigger, expansion = sys.argv[3], sys.argv[4]
events = []
for line in lines:
    parts = line.split()
    if len(parts) == 3 and parts[0] == "text":
        events.append((bytes.fromhex(parts[1]).decode("utf-8", "replace"), int(parts[2])))
text = "".join(ch for ch, _ in events)
if not text.endswith(expansion):
    sys.exit(1)
erase = next(i for i, (ch, _) in enumerate(events) if ch == "\b")
if erase == 0 or events[erase - 1][0] != trigger[-1]:
    sys.exit(1)
last_trigger = events[erase - 1][1]
backspace = events[erase][1]
first = next(t for ch, t in events[erase:] if ch == expansion[0])
print(f"{(backspace - last_trigger) / 1e6:.1f} {(first - last_trigger) / 1e6:.1f}")
PY
}

# Types trigger $1 and prints the two figures once its expansion $2 has arrived.
expand() {
  local start_line result
  start_line=$(wc -l <"$scratch/target.log")
  xdotool type --delay 30 "$1"
  for _ in $(seq 100); do
    result=$(latency "$start_line" "$1" "$2" 2>/dev/null) && { echo "$result"; xdotool key Return; sleep 0.2; return 0; }
    sleep 0.05
  done
  xdotool key Return
  return 1
}

# Until the program has read its file and listens for typed keys, a trigger is only text.
ready=
for _ in $(seq 20); do
  expand x11q expanded >/dev/null && { ready=1; break; }
done
[ -n "$ready" ] || fail "no expansion arrived"

declare -A to_backspace to_first
for round in $(seq "$rounds"); do
  for case in "${cases[@]}"; do
    read -r trigger speed text <<<"$case"
    result=$(expand "$trigger" "$text") || fail "round $round: the expansion of $trigger did not arrive"
    read -r backspace first <<<"$result"
    to_backspace[$trigger]+="$backspace "
    to_first[$trigger]+="$first "
  done
done

summary() {
  tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -n | awk '{v[NR] = $1} END {printf "median %.1f ms (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR]}'
}
echo "Type-A-Macro expansion, $rounds interleaved rounds, from the trigger's last character in the client (goal: first character < 30 ms):"
for case in "${cases[@]}"; do
  read -r trigger speed text <<<"$case"
  printf '  speed %-2s "%s": first Backspace %s, first character %s\n' "$speed" "$text" \
    "$(summary "${to_backspace[$trigger]}")" "$(summary "${to_first[$trigger]}")"
done
