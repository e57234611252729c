#!/usr/bin/env bash
# The first start on the sample macros, by keys only: Enter on "Sample Macros?" plays the
# first sample into a text window of its own, a new plain-text file of the user's data
# folder opened with the desktop's program for text, and never into the window that had
# the focus before Tavrik started. Without a program for text it says so and types
# nothing.
# Leaves a screenshot in $TAVRIK_SCREENSHOT_DIR when that is set.
# Usage: sample_demo_x11_test.sh PROGRAM_FOLDER KEY_LOGGER SCREENSHOT
set -euo pipefail
program_dir=$1
key_logger=$2
screenshot=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-sample-demo
start_x_session
use_scratch_home
# Only this test's desktop says which program opens text.
export XDG_DATA_DIRS="$scratch/system-data" XDG_CONFIG_DIRS="$scratch/system-config"
mkdir -p "$XDG_DATA_DIRS" "$XDG_CONFIG_DIRS"
demo_file="$XDG_DATA_HOME/Quorvane/Tavrik/Tavrik demo.txt"

# The user's own window has the focus when Tavrik starts, then says yes to the offer.
start_and_say_yes() {
  "$key_logger" "Users Notes" "$scratch/user-$1.log" &
  pids+=($!)
  focus_window "Users Notes" || fail "$1: the user's window did not come up"
  wait_file_line "$scratch/user-$1.log" ready || fail "$1: the user's window has no focus"
  "$tavrik" >"$scratch/tavrik-$1.log" 2>&1 &
  tavrik_pid=$!
  pids+=("$tavrik_pid")
  offer=$(wait_window "Sample Macros[?]") || fail "$1: the sample macros were not offered"
  wait_active "$offer" 10 || fail "$1: the offer is not in front"
  key Return
}

end_tavrik() {
  kill -TERM "$tavrik_pid"
  wait_exit "$tavrik_pid" || fail "$1: Tavrik did not end on SIGTERM"
  xdotool search --name "^Users Notes\$" windowclose >/dev/null 2>&1 || true
  wait_gone "Users Notes" || true
}

# No program for text: the reason, and nothing typed anywhere.
start_and_say_yes none
box=$(wait_window "Tavrik") || fail "none: no message said why the sample did not run"
[ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] && { sleep 0.3; "$screenshot" "$TAVRIK_SCREENSHOT_DIR/sample-demo-no-program.png" || true; }
wait_active "$box" 10 || fail "none: the message is not in front"
key Return
stays_still "$scratch/user-none.log" || true
[ -z "$(typed "$scratch/user-none.log")" ] || fail "none: the sample typed into the user's window"
end_tavrik none

# A program for text: the demo file opens in it, and the greeting arrives there only.
mkdir -p "$XDG_DATA_HOME/applications"
printf '[Desktop Entry]\nType=Application\nName=Test Text Editor\nExec=%s %%f "%s/demo.log"\nMimeType=text/plain;\n' \
  "$key_logger" "$scratch" >"$XDG_DATA_HOME/applications/test-text-editor.desktop"
printf '[Default Applications]\ntext/plain=test-text-editor.desktop;\n' >"$XDG_CONFIG_HOME/mimeapps.list"
start_and_say_yes editor
wait_window "$demo_file" >/dev/null || fail "editor: the demo file did not open in the program for text"
wait_until 20 grep -q '^text ' "$scratch/demo.log" || fail "editor: nothing was typed into the demo window"
sleep 1
greeting=$(typed "$scratch/demo.log")
[[ $greeting == "Hello from Tavrik!|Today is "* ]] || fail "editor: the demo window received '$greeting'"
[ -z "$(typed "$scratch/user-editor.log")" ] || fail "editor: the sample typed into the user's window"
[ -f "$demo_file" ] || fail "editor: the demo file was not made"
end_tavrik editor
end_test
