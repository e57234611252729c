#!/usr/bin/env bash
# Start-up of the real program under Xvfb: the time from exec to the main window being
# mapped, and the resident memory one second after start.
# On the sample macros the goals on the reference machine are under 300 ms and under
# 60 MB; on MACRO_FILE (a huge list) under 2000 ms for 1,000,000 rows, and the memory is
# also shown per byte of the file.
# Usage: bench/tavrik_startup.sh [BUILD_DIR] [RUNS] [MACRO_FILE]   (default build/release, 7 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-7}
macro_file=${3:-}
tavrik="$build/bin/tavrik"
probe="$build/tests/startup_probe"
if [ ! -x "$tavrik" ] || [ ! -x "$probe" ]; then
  echo "build $build first (targets tavrik, startup_probe)" >&2
  exit 1
fi

scratch=$(mktemp -d /tmp/tavrik-bench-XXXXXX)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

display=
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_CONFIG_HOME/Quorvane" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nIntroMsg=0\n' >"$XDG_CONFIG_HOME/Quorvane/Tavrik.ini"

program=("$tavrik")
time_goal="< 300"
if [ -n "$macro_file" ]; then
  program+=("$(realpath "$macro_file")")
  time_goal="< 2000 for 1,000,000 rows"
fi
# One run to fill the font and icon caches, not counted.
"$probe" 200 "${program[@]}" >/dev/null
times=()
rss=()
for _ in $(seq "$runs"); do
  read -r ms kb < <("$probe" 1000 "${program[@]}")
  times+=("$ms")
  rss+=("$kb")
done
sorted_times=$(printf '%s\n' "${times[@]}" | sort -n)
sorted_rss=$(printf '%s\n' "${rss[@]}" | sort -n)
middle=$(( (runs + 1) / 2 ))
median_rss=$(echo "$sorted_rss" | sed -n "${middle}p")
echo "start-up to mapped main window (ms), $runs runs: min $(echo "$sorted_times" | head -1)" \
  "median $(echo "$sorted_times" | sed -n "${middle}p") max $(echo "$sorted_times" | tail -1)   (goal $time_goal)"
echo "resident memory after 1 s (MB): min $(echo "$sorted_rss" | head -1 | awk '{printf "%.1f", $1 / 1024}')" \
  "median $(echo "$median_rss" | awk '{printf "%.1f", $1 / 1024}')" \
  "max $(echo "$sorted_rss" | tail -1 | awk '{printf "%.1f", $1 / 1024}')$([ -n "$macro_file" ] || echo "   (goal < 60)")"
if [ -n "$macro_file" ]; then
  echo "median resident memory per byte of $(basename "$macro_file"):" \
    "$(awk -v kb="$median_rss" -v bytes="$(stat -c %s "$macro_file")" 'BEGIN { printf "%.2f", kb * 1024 / bytes }')" \
    "  (goal < 3 plus the rows' own data)"
fi
