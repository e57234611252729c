#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the formatting, shell-script and
# layer checks, the warnings-as-errors build with all tests (Xvfb ones included),
# clang-tidy on that build, the address and undefined-behaviour sanitizer build of the
# whole program with the unit and window tests and the run-time libraries' X11 tests,
# the thread sanitizer build of the run-time libraries with their X11 tests, and the
# fuzz targets for a bounded time. Each stage prints how long it took.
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

stage "clang-tidy"
scripts/check-tidy.sh build/ci "$jobs"

stage "sanitizer build (address, undefined), unit and window tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
# The run-time libraries' own X11 tests, one at a time as above.
ctest --preset asan-x11

stage "thread sanitizer build, run-time library tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan

stage "fuzz targets (${fuzz_seconds}s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers
scripts/run-fuzzers.sh build/fuzz "$fuzz_seconds"

stage "done"
echo "== all tests passed"
