#!/usr/bin/env bash
# The program's answers before it opens a window: --help, --version, an unknown switch and
# a display that cannot be reached, each with its output and exit status.
set -uo pipefail
tavrik=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
export DISPLAY=""

# expect STATUS STREAM TEXT -- ARGUMENTS...: runs the program on $DISPLAY (none by default).
expect() {
  local status=$1 stream=$2 text=$3
  shift 4
  env -u QT_QPA_PLATFORM HOME="$scratch" "$tavrik" "$@" >"$scratch/out" 2>"$scratch/err"
  local actual=$?
  local lines
  lines=$(wc -l <"$scratch/$stream")
  if [ "$actual" -ne "$status" ] || ! grep -qF -- "$text" "$scratch/$stream"; then
    echo "FAILED: tavrik $* -> status $actual, $stream: $(cat "$scratch/$stream")"
    failures=$((failures + 1))
  elif [ "$stream" = err ] && [ "$lines" -gt 2 ]; then
    echo "FAILED: tavrik $* -> more than two lines on standard error"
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
