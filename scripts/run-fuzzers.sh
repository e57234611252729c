#!/usr/bin/env bash
# Replays each fuzz target's corpus, then fuzzes it for a bounded time.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
for target in "$build"/fuzz/*_fuzzer; do
  [ -x "$target" ] || continue
  name=$(basename "$target" _fuzzer)
  seeds="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  echo "fuzzing $name"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    "$work" "$seeds" 2>&1 | tail -n 3
  rm -rf "$work"
done
