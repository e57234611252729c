#!/usr/bin/env bash
# The program's answers before it opens a window: --help, --version, an unknown switch and
# a display that cannot be reached, each with its output and exit status; in English and in
# the language of LANGUAGE, tvx's answers too.
# Usage: switches_test.sh TAVRIK TVX
set -uo pipefail
tavrik=$1
tvx=$2
scratch=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$scratch" "$data"' EXIT
failures=0
export DISPLAY="" LANGUAGE=en

# expect STATUS STREAM TEXT -- ARGUMENTS...: runs $program (tavrik unless set) on $DISPLAY
# (none by default); TEXT is a part of a line, or a whole line with $whole set.
expect() {
  local status=$1 stream=$2 text=$3
  shift 4
  env -u QT_QPA_PLATFORM HOME="$scratch" "${program:-$tavrik}" "$@" >"$scratch/out" 2>"$scratch/err"
  local actual=$?
  local lines
  lines=$(wc -l <"$scratch/$stream")
  if [ "$actual" -ne "$status" ] || ! grep -qF${whole:+x} -- "$text" "$scratch/$stream"; then
    echo "FAILED: LANGUAGE=$LANGUAGE $(basename "${program:-$tavrik}") $* -> status $actual, $stream: $(cat "$scratch/$stream")"
    failures=$((failures + 1))
  elif [ "$stream" = err ] && [ -z "${program:-}" ] && [ "$lines" -gt 2 ]; then
    echo "FAILED: $(basename "${program:-$tavrik}") $* -> more than two lines on standard error"
    failures=$((failures + 1))
  fi
}

expect 0 out "Usage: tavrik [-m] [FILE.tvx]" -- --help
expect 0 out "Tavrik 5.0" -- --version
expect 2 err "tavrik: unknown option '--bogus'" -- --bogus
expect 2 err "unknown option '-q'" -- -q work.tvx
expect 1 err "tavrik: cannot open the display: DISPLAY is not set" --
DISPLAY=:97531 expect 1 err "cannot open the display" -- -m
expect 0 out "--verbose" -- --help
# On a Wayland session without XWayland (no compositor, no input helper) the program says
# what it needs, what works and how to enable the rest.
WAYLAND_DISPLAY=wayland-0 expect 1 err "tavrik: This is a Wayland session that gives Tavrik no way in, so it runs here through XWayland." --
XDG_SESSION_TYPE=wayland expect 1 err "cannot open the display: DISPLAY is not set" --
# The same answers in the user's language, chosen by LANGUAGE alone; tvx's error lines keep
# their "tvx:".
printf 'not a macro file\n' >"$data/other.tvx"
LANGUAGE=de expect 0 out "Aufruf: tavrik [-m] [DATEI.tvx]" -- --help
LANGUAGE=fr expect 2 err "tavrik : option inconnue « --bogus »" -- --bogus
LANGUAGE=de expect 1 err "tavrik: die Anzeige kann nicht geöffnet werden: DISPLAY ist nicht gesetzt" --
LANGUAGE=de WAYLAND_DISPLAY=wayland-0 expect 1 err "tavrik: Dies ist eine Wayland-Sitzung, die Tavrik keinen Zugang gibt; es läuft hier daher über XWayland." --
LANGUAGE=de program=$tvx expect 1 err "tvx: Tavrik hat festgestellt, dass Ihre Makros" -- dump "$data/other.tvx"
LANGUAGE=fr program=$tvx expect 0 out "  tvx --help             afficher ce texte" -- --help
LANGUAGE=en program=$tvx expect 1 err "tvx: Tavrik detected that your macros" -- dump "$data/other.tvx"
# A count takes each language's form for it (whole lines).
LANGUAGE=en whole=1 program=$tvx expect 2 err "tvx: dump takes 1 argument" -- dump
LANGUAGE=en whole=1 program=$tvx expect 2 err "tvx: parse takes 0 arguments" -- parse extra
LANGUAGE=de whole=1 program=$tvx expect 2 err "tvx: dump erwartet 1 Argument" -- dump
LANGUAGE=fr whole=1 program=$tvx expect 2 err "tvx : parse attend 0 argument" -- parse extra
LANGUAGE=fr whole=1 program=$tvx expect 2 err "tvx : convert attend 2 arguments" -- convert a.tvx
# Nothing of the user's is written when the program cannot start.
if find "$scratch" -mindepth 1 -maxdepth 1 ! -name out ! -name err | grep -q .; then
  echo "FAILED: files left in HOME: $(ls -A "$scratch")"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "switches: all answers as expected"
