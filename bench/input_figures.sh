#!/usr/bin/env bash
# Prints the input figures of the run-time libraries: playback rate at the fastest speed
# (beside xdotool into the same client), timing at recorded speed, typed-key delay, and
# recording of a 20,000-event burst. Runs on a private Xvfb display it starts itself.
# Usage: bench/input_figures.sh [build folder]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [[ ! -d $build ]]; then
  cmake --preset "$(basename "$build")" >/dev/null
fi
cmake --build "$build" --target tavrik-input-bench -j2 >/dev/null
"$build/bin/tavrik-input-bench"
