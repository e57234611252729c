#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the program's own sources in the
# compile database of BUILD_DIR (default build/ci); fails on any finding. Tests, fuzz
# drivers, test helpers and benchmarks are left out: they are built with the same
# warnings, and leaving them out halves the time.
# Usage: check-tidy.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
jobs=${2:-$(nproc)}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first" >&2; exit 1; }

root=$(pwd)
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, re, sys
database, root = sys.argv[1], sys.argv[2] + "/"
skip = re.compile(r"(_test|_fuzzer|_bench)\.cpp$|/testing/|^(bench|fuzz|cmake|build)/")
for entry in json.load(open(database)):
    path = entry["file"]
    relative = path[len(root):] if path.startswith(root) else None
    if relative and not skip.search(relative):
        print(re.escape(path) + "$")
PY
)
[ ${#sources[@]} -gt 0 ] || { echo "no sources found in $build/compile_commands.json" >&2; exit 1; }
echo "clang-tidy on ${#sources[@]} files"
run-clang-tidy -p "$build" -j "$jobs" -quiet "${sources[@]}" >"$build/clang-tidy.log" 2>&1 || {
  # run-clang-tidy always colours its output; the summary is plain text.
  sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E 'error:|warning:' | sort -u >&2 || true
  echo "clang-tidy found problems (full output: $build/clang-tidy.log)" >&2
  exit 1
}
