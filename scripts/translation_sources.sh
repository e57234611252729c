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

# lupdate over the files listed in $1, then the rest of lupdate's arguments.
run_lupdate() {
  local list=$1
  shift
  local lupdate=/usr/lib/qt6/bin/lupdate
  [ -x "$lupdate" ] || lupdate=lupdate
  "$lupdate" -silent -locations none -no-ui-lines -source-language en \
    -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TAVRIK_TRANSLATABLE "@$list" "$@"
}
