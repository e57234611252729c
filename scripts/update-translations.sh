#!/usr/bin/env bash
# Brings translations/tavrik_*.ts up to date with the texts of the sources: new texts come
# in unfinished, texts gone from the sources are dropped. Translate the unfinished entries
# (Qt Linguist, or the .ts XML directly) and run scripts/check-translations.sh.
# Usage: scripts/update-translations.sh [LANGUAGE...]   (default: every .ts file)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/translation_sources.sh
source scripts/translation_sources.sh

languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  for ts in translations/tavrik_*.ts; do
    ts=${ts#translations/tavrik_}
    languages+=("${ts%.ts}")
  done
fi
list=$(mktemp)
trap 'rm -f "$list"' EXIT
translation_sources >"$list"
for language in "${languages[@]}"; do
  run_lupdate "$list" "translations/tavrik_$language.ts" -no-obsolete -target-language "$language"
done
