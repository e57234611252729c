#!/usr/bin/env bash
# Installs what building and running need and is missing (scripts/packages-run.txt), builds
# the program alone (the "program" preset: release, no tests or benchmarks), and starts
# Tavrik on the last macro file used, or on the bundled sample macros.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)"
exec build/program/bin/tavrik "$@"
