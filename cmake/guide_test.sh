#!/usr/bin/env bash
# The user guide and the manual pages, in the source and in an installed tree: every page
# exists in each language and links to its counterpart, every link of the guide leads to
# a file (and to an id there when it names one), the installed tree holds the guide where
# the program looks for it, and every manual page renders without a warning.
# Usage: guide_test.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source_folder=$1
build=$2
help="$source_folder/resources/help"
languages=(de)

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-guide
problems=()

# The English pages lie in help/ itself, each translation in help/<language>/.
english_pages() { (cd "$help" && ls -- *.html); }

# Each page has its translation, each translation its English page, and both link to
# each other.
for language in "${languages[@]}"; do
  for page in $(english_pages); do
    if [ ! -f "$help/$language/$page" ]; then
      problems+=("$language/$page is missing")
      continue
    fi
    grep -q "href=\"$language/$page\"" "$help/$page" || problems+=("$page does not link to $language/$page")
    grep -q "href=\"../$page\"" "$help/$language/$page" || problems+=("$language/$page does not link to $page")
  done
  for translated in "$help/$language"/*.html; do
    [ -f "$help/$(basename "$translated")" ] || problems+=("$language/$(basename "$translated") has no English page")
  done
done

# Every link and style sheet of a page names a file of the guide, and an id there.
while IFS= read -r page; do
  folder=$(dirname "$page")
  while IFS= read -r link; do
    case "$link" in
      http:* | https:* | mailto:*) continue ;;
    esac
    file=${link%%#*}
    target=$page
    [ -n "$file" ] && target="$folder/$file"
    name=${page#"$help/"}
    if [ ! -f "$target" ]; then
      problems+=("$name links to $link: no such file")
    elif [ "$file" != "$link" ] && ! grep -q "id=\"${link#*#}\"" "$target"; then
      problems+=("$name links to $link: no such id")
    fi
  done < <(grep -o -E '(href|src)="[^"]*"' "$page" | sed -E 's/^(href|src)="(.*)"$/\2/')
done < <(find "$help" -name '*.html')

# The installed tree: the guide as it is in the source, the pages the program opens where
# it looks for them from its own folder (lib/tavrik), and the manual pages.
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install"
diff -r "$help" "$prefix/share/tavrik/help" >"$scratch/diff.log" 2>&1 ||
  problems+=("the installed guide differs from the source: $(cat "$scratch/diff.log")")
for page in index.html scheduling.html; do
  for translation in "" "${languages[@]/%//}"; do
    [ -f "$prefix/lib/tavrik/../../share/tavrik/help/$translation$page" ] ||
      problems+=("not installed where the program looks: help/$translation$page")
  done
done

man_pages=()
for command in tavrik tvx; do
  for section in man1 "${languages[@]/%//man1}"; do
    installed=$(find "$prefix/share/man/$section" -maxdepth 1 -name "$command.1*" -print -quit 2>/dev/null)
    if [ -z "$installed" ]; then
      problems+=("no manual page share/man/$section/$command.1")
    else
      man_pages+=("$installed")
    fi
  done
done
for man_page in "${man_pages[@]}"; do
  warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || problems+=("${man_page#"$prefix/"} renders with warnings: $warnings")
done
# man finds the German page by its language, as it does for a German user.
MANPATH="$prefix/share/man" MANWIDTH=80 man -L de -P cat tavrik 2>/dev/null | grep -q "BEZEICHNUNG" ||
  problems+=("man -L de tavrik does not show the German page")

if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}" >&2
  fail "${#problems[@]} problems in the guide"
fi
echo "guide: $(english_pages | wc -l) pages in English and ${languages[*]}, ${#man_pages[@]} manual pages"
