#!/usr/bin/env bash
# Loads the bash completion of tavrik and tvx as bash-completion does for tvx (through
# its file) and checks what it offers for partial command lines, in a folder that holds
# macro files, other files and folders.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir "My Macros" other
touch a.tvx "b c.tvx" UPPER.TVX notes.txt "My Macros/inside.tvx"

# shellcheck source=tvx
. "$here/tvx"
complete -p tavrik | grep -q -- '-F _tavrik tavrik$' || { echo "FAIL: tavrik has no completion" >&2; exit 1; }
complete -p tvx | grep -q -- '-F _tvx tvx$' || { echo "FAIL: tvx has no completion" >&2; exit 1; }

# The candidates for the last word of the words given, sorted and joined by "|"; an empty
# last word stands for the place after a blank.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  "$(complete -p "$1" | sed 's/.*-F \([^ ]*\) .*/\1/')"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd'|' -
}

files='My Macros|UPPER.TVX|a.tvx|b c.tvx|other'
failures=0
while IFS=';' read -r words expected; do
  read -ra line <<<"$words"
  [[ $words == *' ' ]] && line+=("")
  [[ $words == *'"'* ]] && line=(tavrik -r "Ctrl + Alt + K" "") # a quoted trigger is one word
  actual=$(offered "${line[@]}")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: '$words' offered '$actual', wanted '$expected'" >&2
    failures=$((failures + 1))
  fi
done <<EOF_CASES
tavrik -;--help|--version|-m|-r
tavrik --v;--version
tavrik ;$files
tavrik b;b c.tvx
tavrik My;My Macros
tavrik -m ;$files
tavrik -r ;
tavrik -r "Ctrl + Alt + K" ;$files
tavrik --help ;
tvx ;--help|--version|convert|dump|parse|text
tvx d;dump
tvx -;--help|--version
tvx dump ;$files
tvx dump a.tvx ;
tvx text U;UPPER.TVX
tvx convert a.tvx ;$files
tvx convert a.tvx b.tvx ;
tvx parse ;
tvx --help ;
EOF_CASES
[ "$failures" -eq 0 ] || exit 1
echo "completion: every partial command line offers what it should"
