#!/usr/bin/env bash
# Fails when a translation is not complete or a window text escapes translation:
#  - lupdate over the sources, on copies of translations/*.ts, leaves no unfinished entry
#    (a new or changed text) and no vanished or obsolete one (a text gone from the sources);
#  - scripts/untranslated_literals.py finds no string literal of the window code passed to
#    a user-visible text without being wrapped for translation.
# After a change of texts: scripts/update-translations.sh, translate, run this again.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/translation_sources.sh
source scripts/translation_sources.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
translation_sources >"$work/sources"

status=0
for ts in translations/tavrik_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  run_lupdate "$work/sources" "$copy"
  if ! cmp -s "$ts" "$copy"; then
    echo "check-translations: $ts is not up to date with the sources (run scripts/update-translations.sh):" >&2
    diff -u "$ts" "$copy" | grep -E '^[-+] ' | head -20 >&2 || true
    status=1
  fi
  unfinished=$(grep -cE 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
  if [ "$unfinished" -ne 0 ]; then
    echo "check-translations: $ts has $unfinished unfinished, vanished or obsolete entries:" >&2
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | head -20 >&2
    status=1
  fi
done

window_code=(mainwnd wizard preferences editor/gui engine/gui mail/gui widgets app crash launcher)
if ! git ls-files "${window_code[@]}" | grep -E '\.(cpp|h)$' | grep -Ev '_test\.(cpp|h)$|/testing/' |
  python3 scripts/untranslated_literals.py >&2; then
  echo "check-translations: the window texts above are not translated" >&2
  status=1
fi
[ $status -eq 0 ] && echo "check-translations: every text is translated into every language"
exit $status
