#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the formatting, shell-script and
# layer checks, the warnings-as-errors build with all tests (Xvfb ones included), the
# address sanitizer build with the unit tests, and the fuzz targets for a bounded time.
# Each stage prints how long it took. (scripts/check-tidy.sh and the tsan preset exist
# but are not yet a stage: they have not had a full run on this tree.)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${TAVRIK_FUZZ_SECONDS:-20}

stage_start=$SECONDS
# Ends the stage before it (printing its time) and names the next one.
stage() {
  [ -z "${stage_name:-}" ] || echo "   ($stage_name: $((SECONDS - stage_start)) s)"
  stage_name=$1
  stage_start=$SECONDS
  echo "== $1"
}

scripts/install-deps.sh

stage "formatting"
scripts/check-format.sh

stage "shell scripts"
scripts/check-shell.sh

stage "layers"
scripts/check-layers.sh

stage "build (warnings are errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" -LE x11
# The tests on a private X display drive real input at full speed; they run one at a time
# so that another test's load cannot starve the display server.
ctest --preset ci -L x11

stage "sanitizer build (address, undefined), unit tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

stage "fuzz targets (${fuzz_seconds}s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers
scripts/run-fuzzers.sh build/fuzz "$fuzz_seconds"

stage "done"
echo "== all tests passed"
