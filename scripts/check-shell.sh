#!/usr/bin/env bash
# Fails when a shell script of the project has a shellcheck finding. The scripts are the
# tracked *.sh files and every tracked file whose first line names a shell.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t scripts < <(
  git ls-files | while IFS= read -r file; do
    case "$file" in
      *.sh) echo "$file" ;;
      *) [ -f "$file" ] && head -c 64 "$file" | head -n 1 | grep -qE '^#!.*\b(ba|da|k)?sh\b' && echo "$file" ;;
    esac
  done || true
)
[ ${#scripts[@]} -eq 0 ] && exit 0
# Sourced helpers are followed from the folder of the script that sources them.
shellcheck --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
