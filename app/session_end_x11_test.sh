#!/usr/bin/env bash
# Ends the real program under Xvfb the ways a session ends it and checks that nothing the
# user changed is lost: for each of SIGTERM (logout, systemd), SIGHUP (the terminal goes)
# and SIGINT (Ctrl+C), a row is changed by keys and not saved, the signal is sent, and
# the program must end having written the macro file and then its settings, as Exit does.
# Usage: session_end_x11_test.sh PROGRAM_FOLDER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
make_macros=$2
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-session-end
start_x_session
use_scratch_home

settings="$XDG_CONFIG_HOME/Quorvane/Tavrik.conf"
list="$scratch/Session.tvx"
# The trigger lines of the macro file, in order, joined by commas.
triggers() {
  grep -a -o '^Ctrl + Alt + [A-Z]' "$list" | paste -sd, -
}

printf '%s\t1\tmacro %s\t\t1205\t1\tx\n' "Ctrl + Alt + A" A "Ctrl + Alt + B" B "Ctrl + Alt + C" C "Ctrl + Alt + D" D \
  | "$make_macros" "$list" || fail "could not write $list"

round=0
for signal in TERM HUP INT; do
  round=$((round + 1))
  rm -f "$settings"
  "$tavrik" "$list" >"$scratch/$signal.log" 2>&1 &
  main=$!
  pids+=("$main")
  window=$(wait_window "Session - Tavrik") || fail "SIG$signal: the main window did not appear"
  sleep 0.5
  before=$(triggers)
  # Delete the first row by keys; nothing is saved yet.
  focus_window "Session - Tavrik" || fail "SIG$signal: the main window took no focus"
  xdotool mousemove --window "$window" 60 152 click 1
  sleep 0.3
  xdotool key Home Delete
  wait_window "Question" >/dev/null || fail "SIG$signal: Delete asked nothing"
  focus_window "Question" || true
  xdotool key alt+y
  wait_gone "Question" || fail "SIG$signal: the question did not close"
  sleep 0.3
  [ "$(triggers)" = "$before" ] || fail "SIG$signal: the file changed before the signal"

  kill -s "$signal" "$main"
  status=0
  wait_exit "$main" || status=$?
  [ "$status" -ne 124 ] || fail "SIG$signal did not end the program"
  expected=$(printf '%s\n' "${before//,/$'\n'}" | tail -n +2 | paste -sd, -)
  [ "$(triggers)" = "$expected" ] \
    || fail "SIG$signal: the file holds '$(triggers)', wanted '$expected' (round $round)"
  grep -q "^Last%20File%20Name=$list\$" "$settings" 2>/dev/null \
    || fail "SIG$signal: the settings were not written"
done
[ "$(triggers)" = "Ctrl + Alt + D" ] || fail "three rounds left '$(triggers)'"
echo "PASS"
