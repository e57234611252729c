#!/usr/bin/env bash
# Prints the input figures on a private Xvfb display it starts itself. Playback rate at
# the fastest speed, in characters per second into one key-logging client, for the same
# 5,000 mixed characters (shifted symbols and {}|<>~^ among them) on the us and the de
# layout and for a text of half non-ASCII characters: the program users run (`tavrik -r`
# from its own start, and the hot key of the running hidden program, sent with xdotool),
# libtolk alone (tavrik-type-text), `xdotool type --delay 0` and a bare XTEST loop (Shift
# or AltGr pressed and released around each character that needs it, synced every 64
# events), in interleaved rounds (9 unless told), medians with the slowest and fastest
# round, the load average before and after each table. Then timing at recorded speed,
# typed-key delay, and recording of a 20,000-event burst.
# Usage: bench/input_figures.sh [build folder] [rounds]   (default build/release, 9)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${2:-9}
if [[ ! -d $build ]]; then
  cmake --preset "$(basename "$build")" >/dev/null
fi
cmake --build "$build" --target tavrik-input-bench tavrik-type-text tavrik -j2 >/dev/null
"$build/bin/tavrik-input-bench" "" "$rounds"
