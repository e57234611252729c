#!/usr/bin/env bash
# Prints the recording fidelity figure: 2,000 keys typed by xdotool at 5 ms spacing,
# recorded through libtolk.so on a private Xvfb display with openbox: keys lost, keys out
# of order, and the p99 error of the recorded gaps between keys.
# Usage: bench/recording_fidelity.sh [build folder]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [[ ! -d $build ]]; then
  cmake --preset "$(basename "$build")" >/dev/null
fi
cmake --build "$build" --target tavrik-recording-fidelity -j2 >/dev/null
# shellcheck source=../platform/x11/testing/x_session.sh
source platform/x11/testing/x_session.sh
begin_test tavrik-recording-fidelity
start_x_session
"$build/bench/tavrik-recording-fidelity"
