#!/usr/bin/env bash
# Prints the playback rate on a wlroots compositor: `tavrik -r` through the virtual keyboard
# beside Debian's `wtype` in the same headless sway (run by an unprivileged user), typing
# the same text into the same native client, in interleaved rounds (at least five). Each
# round is timed from the launch of the typing program until the client's text equals the
# whole text exactly; a round that is not exact fails the run. Prints characters per
# second, medians with the slowest and fastest round, and the ratio of the medians.
# Usage: bench/wayland_figures.sh [build folder] [rounds] [characters]
#        (default build/ci, 5 rounds, 4000 characters)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
rounds=${2:-5}
length=${3:-4000}
[ "$rounds" -ge 5 ] || { echo "wayland_figures: at least five rounds" >&2; exit 2; }
cmake --build "$build" --target tavrik tolk tavrik-wayland-text-log make_test_macros -j2 >/dev/null
program_dir=$(realpath "$build/bin")
text_log=$(realpath "$build/tests/tavrik-wayland-text-log")
make_macros=$(realpath "$build/tests/make_test_macros")

# shellcheck source=../platform/x11/testing/x_session.sh
source platform/x11/testing/x_session.sh
# shellcheck source=../platform/wayland/testing/wayland_session.sh
source platform/wayland/testing/wayland_session.sh
begin_test tavrik-wayland-bench
use_scratch_home
start_wayland_session us

# Words of lower-case letters with capitals, digits and shifted symbols between them.
text=$(python3 -c '
import sys
pieces = ["macro", "Player", "(fast)", "key", "typed:", "42", "Wayland!", "x+y=z", "\"ok\"", "end."]
out, i = [], 0
while sum(len(p) + 1 for p in out) < int(sys.argv[1]):
    out.append(pieces[i % len(pieces)]); i += 1
print(" ".join(out)[: int(sys.argv[1])])
' "$length")
tab=$'\t'
"$make_macros" "$scratch/Bench.tvx" <<EOF_MACROS
Ctrl + Alt + B${tab}1${tab}bench${tab}${tab}1205${tab}1${tab}${text}
EOF_MACROS

# One round of program $1 ("tavrik" or "wtype"): prints the seconds it took.
round() {
  local log="$scratch/round.txt" client
  rm -f "$log"
  QT_QPA_PLATFORM=wayland "$text_log" "Bench Target" "$log" >"$scratch/client.log" 2>&1 &
  client=$!
  wait_wayland_focus "Bench Target" || fail "the client did not get the focus"
  local command
  if [ "$1" = tavrik ]; then
    command=("$program_dir/tavrik" -r "Ctrl + Alt + B" "$scratch/Bench.tvx")
  else
    # wtype's first key after its keymap upload is at times lost in the client; a Shift
    # tap goes first, so that its rounds can be exact.
    command=(wtype -k Shift_L "$text")
  fi
  python3 - "$log" "$text" "${command[@]}" <<'PY' || { kill "$client"; wait "$client" 2>/dev/null; fail "$1 was not exact"; }
import subprocess, sys, time
log, text, command = sys.argv[1], sys.argv[2], sys.argv[3:]
start = time.monotonic()
process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
deadline = start + 120
got = ""
while time.monotonic() < deadline:
    try:
        got = open(log, encoding="utf-8").read()
    except FileNotFoundError:
        got = ""
    if got == text:
        print(f"{time.monotonic() - start:.3f}")
        process.wait()
        sys.exit(0)
    time.sleep(0.002)
process.kill()
print(f"inexact: {len(got)} of {len(text)} characters", file=sys.stderr)
sys.exit(1)
PY
  kill "$client" 2>/dev/null || true
  wait "$client" 2>/dev/null || true
}

tavrik_times=()
wtype_times=()
for i in $(seq "$rounds"); do
  tavrik_times+=("$(round tavrik)")
  wtype_times+=("$(round wtype)")
  echo "round $i: tavrik ${tavrik_times[-1]} s, wtype ${wtype_times[-1]} s" >&2
done

python3 - "$length" "${tavrik_times[*]}" "${wtype_times[*]}" <<'PY'
import statistics, sys
length = int(sys.argv[1])
figures = {}
for name, times in (("tavrik -r", sys.argv[2]), ("wtype", sys.argv[3])):
    rates = sorted(length / float(t) for t in times.split())
    figures[name] = statistics.median(rates)
    print(f"{name:10} {statistics.median(rates):9.0f} characters/s (slowest {rates[0]:.0f}, fastest {rates[-1]:.0f}, {len(rates)} rounds, exact)")
print(f"tavrik -r / wtype: {figures['tavrik -r'] / figures['wtype']:.1f}x")
PY
