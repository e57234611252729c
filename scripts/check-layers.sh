#!/usr/bin/env bash
# Checks that no folder includes a header of a folder above it (docs/architecture.md).
# Each line of the table is one layer, from the top; folders on one line may not include
# each other, except a folder itself. Test files and test helpers obey the same order.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "app bench fuzz cmake"
  "mainwnd"
  "wizard preferences"
  "editor/gui"
  "engine/gui"
  "mail/gui"
  "widgets"
  "model"
  "engine hooks crash launcher exported schedule inputd"
  "editor playback"
  "macros mail"
  "platform/evdev platform/wayland"
  "platform/x11 platform/posix"
  "platform"
  "contract"
)

# The layer of a path: the longest folder prefix found in the table.
declare -A level
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do
    level[$folder]=$i
  done
done
layer_of() {
  local path=$1 best="" folder
  for folder in "${!level[@]}"; do
    if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then
      best=$folder
    fi
  done
  printf '%s' "$best"
}

status=0
while IFS= read -r file; do
  from=$(layer_of "$file")
  if [ -z "$from" ]; then
    echo "check-layers: $file lies in no layer of the table" >&2
    status=1
    continue
  fi
  while IFS= read -r header; do
    to=$(layer_of "$header")
    [ -n "$to" ] || continue # a system or third-party header
    [ "$to" = "$from" ] && continue
    if [ "${level[$to]}" -le "${level[$from]}" ]; then
      echo "check-layers: $file includes $header ($from may not include $to)" >&2
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(git ls-files '*.cpp' '*.h' '*.c')
[ $status -eq 0 ] && echo "check-layers: every include points down or sideways within its folder"
exit $status
