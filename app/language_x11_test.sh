#!/usr/bin/env bash
# The real program under Xvfb in German, French and English, chosen by LANGUAGE alone (the
# locale stays C.UTF-8, as on a machine without generated locales). A probe preloaded into
# the program reads the texts of its windows from their object tree: the main window's
# menus and buttons, then the question Delete asks. In German and French each is in that
# language (Qt's own buttons included); in English each is the program's English text. The
# status line counts the one macro in each language's form for one ("1 macro").
# Leaves screenshots of the main window in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: language_x11_test.sh PROGRAM_FOLDER WIDGET_PROBE MAKE_TEST_MACROS SCREENSHOT
set -euo pipefail
program_dir=$1
probe=$2
make_macros=$3
screenshot=$4
tab=$'\t'

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-language
start_x_session
use_scratch_home
macros="$scratch/Languages.tvx"
printf 'Ctrl + Alt + L\t1\tGreeting\t\t1205\t1\thello\n' | "$make_macros" "$macros" || fail "could not write $macros"

# The expected texts of a language, one "kind<TAB>text" a line: the main window's, then
# the question's.
expected_main() {
  case $1 in
    de) printf '%s\n' "menu${tab}&Datei" "menu${tab}&Makro" "menu${tab}&Optionen" "menu${tab}&Hilfe" \
      "item${tab}Ö&ffnen" "item${tab}&Einstellungen" "item${tab}Desktop-&Verknüpfung erstellen" \
      "item${tab}&Geschützte Makros anzeigen" "button${tab}Hin&zufügen" "button${tab}&Bearbeiten" \
      "button${tab}Dea&ktivieren" "button${tab}&Planen" "button${tab}&Tastenkürzel aktivieren && ausblenden" "label${tab}Sie haben 1 Makro" ;;
    fr) printf '%s\n' "menu${tab}&Fichier" "menu${tab}&Macro" "menu${tab}&Options" "menu${tab}&Aide" \
      "item${tab}&Ouvrir" "item${tab}&Préférences" "item${tab}Créer un &raccourci sur le bureau" \
      "item${tab}Afficher les macros &sécurisées" "button${tab}A&jouter" "button${tab}Mo&difier" \
      "button${tab}Désac&tiver" "button${tab}P&lanifier" "button${tab}Activer les &raccourcis et masquer" "label${tab}Vous avez 1 macro" ;;
    en) printf '%s\n' "menu${tab}&File" "menu${tab}&Macro" "menu${tab}&Options" "menu${tab}&Help" \
      "item${tab}&Open" "item${tab}&Preferences" "item${tab}&Create Desktop Shortcut" \
      "item${tab}View &Secure Macros" "button${tab}A&dd" "button${tab}&Edit" "button${tab}Di&sable" \
      "button${tab}&Schedule" "button${tab}&Activate Hot Keys && Hide" "label${tab}You have 1 macro" ;;
  esac
}
expected_question() {
  case $1 in
    de) printf '%s\n' "window${tab}Frage" "label${tab}Möchten Sie dieses Makro wirklich löschen?" \
      "button${tab}&Ja" "button${tab}&Nein" ;;
    fr) printf '%s\n' "window${tab}Question" "label${tab}Voulez-vous vraiment supprimer cette macro ?" \
      "button${tab}&Oui" "button${tab}&Non" ;;
    en) printf '%s\n' "window${tab}Question" "label${tab}Are you sure you want to delete this macro?" \
      "button${tab}&Yes" "button${tab}&No" ;;
  esac
}

# Asks the probe for the texts of the program's windows and prints them.
texts() {
  rm -f "$dump"
  touch "$dump.request"
  wait_until 10 test -s "$dump" || fail "the probe wrote no texts"
  cat "$dump"
}

# Fails unless every line of $2 is among the texts $1.
expect_all() {
  local line
  while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$1" || fail "$language: no \"$line\" among the texts:"$'\n'"$1"
  done <<<"$2"
}

for language in de fr en; do
  dump="$scratch/texts-$language"
  LANGUAGE=$language LANG=C.UTF-8 LC_ALL='' LC_MESSAGES='' TAVRIK_WIDGET_PROBE="$dump" LD_PRELOAD="$probe" \
    "$program_dir/tavrik" "$macros" >"$scratch/tavrik-$language.log" 2>&1 &
  tavrik_pid=$!
  pids+=("$tavrik_pid")
  main=$(wait_window "Languages - Tavrik") || fail "$language: the main window did not appear"
  focus_window "Languages - Tavrik" || fail "$language: the main window took no focus"
  main_texts=$(texts)
  expect_all "$main_texts" "$(expected_main "$language")"
  if [ "$language" != en ]; then
    ! grep -qxF -- "menu${tab}&File" <<<"$main_texts" || fail "$language: the File menu is in English"
  fi
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] && { "$screenshot" "$TAVRIK_SCREENSHOT_DIR/main-$language.png" || true; }

  # The first row, then Delete: the question in this language, with Qt's own Yes and No.
  xdotool mousemove --window "$main" 60 152 click 1
  key Home
  key Delete
  question=$(expected_question "$language" | head -n 1 | cut -f 2)
  wait_window "$question" >/dev/null || fail "$language: Delete asked nothing"
  expect_all "$(texts)" "$(expected_question "$language")"
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] && { "$screenshot" "$TAVRIK_SCREENSHOT_DIR/question-$language.png" || true; }
  focus_window "$question" || true
  key Escape
  wait_gone "$question" || fail "$language: the question did not close"

  kill "$tavrik_pid"
  wait "$tavrik_pid" 2>/dev/null || true
done
echo "PASS"
