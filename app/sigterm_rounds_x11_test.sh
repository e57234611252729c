#!/usr/bin/env bash
# Fifty rounds under Xvfb with openbox: start tavrik, delete a row by keys, then send
# SIGTERM after a random pause (a while after the deletion, within 30 ms of File > Save,
# or part way through a playing macro). After every round `tvx dump` must read the file
# whole, without the deleted rows. The random pauses come from a seed that the test
# prints; TAVRIK_TEST_SEED runs the same rounds again.
# Usage: sigterm_rounds_x11_test.sh PROGRAM_FOLDER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
make_macros=$2
tavrik="$program_dir/tavrik"
tvx="$program_dir/tvx"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-sigterm-rounds
start_x_session
use_scratch_home

seed=${TAVRIK_TEST_SEED:-$((RANDOM * 32768 + RANDOM))}
echo "seed $seed"
RANDOM=$seed
rounds=50
list="$scratch/Rounds.tvx"
tab=$'\t'
{
  for modifiers in "Ctrl + Alt" "Ctrl + Shift" "Alt + Shift"; do
    for key in A B C D E F G H I J K L M N O P Q R S T; do
      printf '%s + %s\t1\trow %s\t\t1205\t1\tx\n' "$modifiers" "$key" "$key"
    done
  done
  # The last row types slowly for a long time: the rounds of kind 2 stop it part way.
  printf 'Ctrl + Alt + Z%s1%styping%s%s1205%s1%s%s%s1\n' "$tab" "$tab" "$tab" "$tab" "$tab" "$tab" \
    "$(printf 'abcdefghij%.0s' $(seq 40))" "$tab"
} | "$make_macros" "$list" || fail "could not write $list"

# The rows of the file as "trigger=state", one a line; fails on a file that does not read.
rows_of() {
  "$tvx" dump "$list" | python3 -c '
import json, sys
for macro in json.load(sys.stdin)["macros"]:
    print("%s=%d" % (macro["trigger"], macro["state"]))'
}
expected=$(rows_of) || fail "the first file does not read"

# The list's first row, by a click on it and Home.
first_row() {
  xdotool mousemove --window "$1" 60 152 click 1
  sleep 0.2
  xdotool key Home
  sleep 0.2
}
# The expected rows with the first one deleted.
without_first() { printf '%s\n' "$expected" | tail -n +2; }

for round in $(seq 1 $rounds); do
  kind=$((round % 3))
  "$tavrik" "$list" >"$scratch/round.log" 2>&1 &
  main=$!
  pids+=("$main")
  window=$(wait_window "Rounds - Tavrik") || fail "round $round: the main window did not appear"
  focus_window "Rounds - Tavrik" || fail "round $round: the main window took no focus"
  first_row "$window"
  xdotool key Delete
  wait_window "Question" >/dev/null || fail "round $round: Delete asked nothing"
  focus_window "Question" || true
  xdotool key alt+y
  wait_gone "Question" || fail "round $round: the question did not close"
  expected=$(without_first)
  case $kind in
    0) sleep "$(printf '0.%03d' $((RANDOM % 400)))" ;;
    1)
      xdotool key ctrl+s
      sleep "$(printf '0.%03d' $((RANDOM % 30)))"
      ;;
    2)
      sleep 0.2
      xdotool key End Return
      sleep "$(printf '0.%03d' $((100 + RANDOM % 500)))"
      ;;
  esac
  kill -TERM "$main"
  status=0
  wait_exit "$main" 20 || status=$?
  [ "$status" -ne 124 ] || fail "round $round (kind $kind): SIGTERM did not end the program"
  got=$(rows_of) || fail "round $round (kind $kind): the file does not read back: $(head -c 300 "$list")"
  [ "$got" = "$expected" ] || fail "round $round (kind $kind): the file holds
$got
wanted
$expected"
done
echo "PASS ($rounds rounds)"
