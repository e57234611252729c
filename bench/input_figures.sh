#!/usr/bin/env bash
# Prints the input figures of the run-time libraries: playback rate at the fastest speed
# in characters per second for an ASCII text with shifted characters on the us and the de
# layout and for a text of half non-ASCII characters, each beside `xdotool type --delay 0`
# and a bare XTEST loop in the same run (five interleaved rounds, medians with the slowest
# and fastest round, timed from process launch and from the first key), timing at
# recorded speed, typed-key delay, and recording of a 20,000-event burst. Runs on a
# private Xvfb display it starts itself.
# Usage: bench/input_figures.sh [build folder]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [[ ! -d $build ]]; then
  cmake --preset "$(basename "$build")" >/dev/null
fi
cmake --build "$build" --target tavrik-input-bench tavrik-type-text -j2 >/dev/null
"$build/bin/tavrik-input-bench"
