#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the warnings-as-errors build
# with all tests (Xvfb ones included), the sanitizer build with the unit tests, the
# fuzz targets for a bounded time, and the formatting check.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${TAVRIK_FUZZ_SECONDS:-20}

scripts/install-deps.sh

echo "== formatting"
scripts/check-format.sh

echo "== layers"
scripts/check-layers.sh

echo "== build (warnings are errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" -LE x11
# The tests on a private X display drive real input at full speed; they run one at a time
# so that another test's load cannot starve the display server.
ctest --preset ci -L x11

echo "== sanitizer build (address, undefined)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzz targets (${fuzz_seconds}s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers
scripts/run-fuzzers.sh build/fuzz "$fuzz_seconds"

echo "== all tests passed"
