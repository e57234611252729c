#!/usr/bin/env bash
# The program on a headless wlroots compositor (sway, run by an unprivileged user), into a
# native Wayland client that logs its text: `tavrik -r` plays a macro of plain letters,
# shifted symbols and characters beyond any one layout exactly, whether the compositor's
# keyboard is US or German, through the virtual keyboard with Tavrik's own keymap.
# Usage: wayland_wlroots_test.sh PROGRAM_FOLDER TEXT_LOG_CLIENT MAKE_TEST_MACROS
set -euo pipefail
program_dir=$1
text_log=$2
make_macros=$3
tavrik="$program_dir/tavrik"

here=$(dirname "$0")
# shellcheck source=../platform/x11/testing/x_session.sh
source "$here/../platform/x11/testing/x_session.sh"
# shellcheck source=../platform/wayland/testing/wayland_session.sh
source "$here/../platform/wayland/testing/wayland_session.sh"
begin_test tavrik-wlroots
use_scratch_home

typed_text='Hello, World! ~`!@#$%^&*()_+{}|:"?> 1234567890-=[]\;'"'"',./ äöü ÄÖÜ ß € Ωλ ça 😀'
macros="$scratch/Wayland.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + K${tab}1${tab}mixed text${tab}${tab}1205${tab}1${tab}${typed_text}
EOF_MACROS

for layout in us de; do
  start_wayland_session "$layout"
  log="$scratch/run-$layout.txt"
  start_text_log "$text_log" "Wayland Target $layout" "$log"
  "$tavrik" -r "Ctrl + Alt + K" "$macros" >"$scratch/tavrik-r-$layout.log" 2>&1 &
  run=$!
  pids+=("$run")
  wait_exit "$run" 30 || fail "tavrik -r did not end normally on the $layout keyboard"
  wait_logged "$log" "$typed_text" || fail "tavrik -r did not type the macro exactly on the $layout keyboard"
  # The next layout gets a compositor of its own.
  end_wayland_session
done
echo "PASS"
