#!/usr/bin/env bash
# The program on a headless wlroots compositor (sway, run by an unprivileged user), into
# native Wayland clients that log their text:
#   - an Activate command brings a named client to the front (foreign-toplevel activate)
#     and the keys after it go there;
#   - the main window comes up as a native client; Enter in its list (typed with wtype)
#     runs the first macro, which activates its client and types there;
#   - started minimised without a tray, the program stays up (sway does not minimise) and
#     has the focus; once a window whose title its trigger names takes the focus, the
#     triggers are armed again and its macro types into that window.
# Usage: wayland_windows_test.sh PROGRAM_FOLDER TEXT_LOG_CLIENT MAKE_TEST_MACROS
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
begin_test tavrik-wlroots-windows
use_scratch_home

macros="$scratch/Wayland.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + A${tab}1${tab}activates${tab}${tab}1205${tab}1${tab}<Activate:A(Front Window)>, activated
Trigger Target${tab}3${tab}on a window${tab}${tab}1205${tab}1${tab}the window came: ß?
EOF_MACROS

start_wayland_session us
# run_macro TRIGGER NAME: tavrik -r plays the macro and ends.
run_macro() {
  "$tavrik" -r "$1" "$macros" >"$scratch/tavrik-$2.log" 2>&1 &
  local run=$!
  pids+=("$run")
  wait_exit "$run" 30 || fail "tavrik -r of the $2 macro did not end normally"
}
start_text_log "$text_log" "Front Window" "$scratch/front.txt"
start_text_log "$text_log" "Filter Target" "$scratch/filter.txt"
run_macro "Ctrl + Alt + A" activating
wait_logged "$scratch/front.txt" ", activated" || fail "Activate did not bring its window to the front"
logged_is "$scratch/filter.txt" "" || fail "the activating macro typed into the old window"

# The main window, a native client with the focus: Enter in the list runs the chosen row,
# whose Activate brings its client to the front (sway does not minimise Tavrik).
listed="$scratch/Listed.tvx"
"$make_macros" "$listed" <<EOF_MACROS || fail "could not write the listed macro"
Ctrl + Alt + L${tab}1${tab}listed${tab}${tab}1205${tab}1${tab}<Activate:A(Filter Target)> run from the list
EOF_MACROS
"$tavrik" "$listed" >"$scratch/tavrik-main.log" 2>&1 &
main=$!
pids+=("$main")
wait_wayland_focus "Listed - Tavrik" || fail "the main window did not come up natively with the focus"
# wtype's first key after its keymap upload is at times lost in the client, and a key right
# behind it too; a Shift tap goes first, and the client has a moment for the keymap before
# the key that matters.
wtype -k Shift_L -s 200 -k Return
wait_logged "$scratch/filter.txt" " run from the list" 20 || fail "Enter in the list did not run the macro"
kill "$main"
wait "$main" 2>/dev/null || true

# Started minimised: the window stays up with the focus, which keeps the triggers off until
# a window titled "Trigger Target" takes it.
"$tavrik" -m "$macros" >"$scratch/tavrik-armed.log" 2>&1 &
pids+=("$!")
wait_wayland_focus "Wayland - Tavrik" || fail "the minimised program did not come up"
start_text_log "$text_log" "Trigger Target" "$scratch/trigger.txt"
wait_logged "$scratch/trigger.txt" "the window came: ß?" 20 || fail "the window trigger did not type into its window"
echo "PASS"
