# shellcheck shell=bash
# Shared by update-translations.sh and check-translations.sh: the sources whose texts are
# translated (the program's, not the tests'), and lupdate run over them. The core marks its
# texts with platform::Translate and TAVRIK_TRANSLATABLE (platform/translation.h), hence the
# aliases.

# The source files, one a line, from the working tree's git index.
translation_sources() {
  git ls-files '*.cpp' '*.h' |
    grep -Ev '(^|/)(testing|testdata)/|_test\.(cpp|h)$|^(bench|fuzz|contract|hooks|cmake)/'
}

# lupdate over the files listed in $1 for the .ts file $2, then the rest of lupdate's
# arguments. English is the language of the sources: its file holds only the texts with
# forms for a count ("1 macro", "2 macros").
run_lupdate() {
  local list=$1 ts=$2
  shift 2
  local only=()
  [[ $ts == */tavrik_en.ts ]] && only=(-pluralonly)
  local lupdate=/usr/lib/qt6/bin/lupdate
  [ -x "$lupdate" ] || lupdate=lupdate
  "$lupdate" -silent -locations none -no-ui-lines -source-language en \
    -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TAVRIK_TRANSLATABLE "${only[@]}" "@$list" "$@" -ts "$ts"
}
