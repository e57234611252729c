#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark, printing its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
for bench in build/release/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
for script in bench/*.sh; do
  [ -x "$script" ] || continue
  echo "== $(basename "$script")"
  "$script"
done
