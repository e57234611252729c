#!/usr/bin/env bash
# A desktop shortcut from the real program, started by the desktop's own launcher (gio
# launch) under Xvfb with openbox:
#   - Macro > Create Desktop Shortcut writes an entry with the absolute macro file path
#     and an icon, even when the program was started with a relative file name;
#   - launched, the entry plays its macro into the window that has the focus, and the
#     process ends;
#   - launched after the macro file moved, it says "Unable to locate the hotkey", ends
#     after OK, and changes no settings; "-r" without a trigger ends at once with
#     status 1.
# Usage: desktop_shortcut_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS
set -euo pipefail
program_dir=$(cd "$1" && pwd)
key_logger=$2
make_macros=$3
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-shortcut
start_x_session
use_scratch_home
# The desktop folder and everything else of the user's home in the scratch folder.
export HOME="$scratch/home"
mkdir -p "$HOME/Desktop"

# Waits up to 15 s until no process runs the macro of the shortcut.
wait_no_run() {
  for _ in $(seq 150); do
    pgrep -u "$(id -u)" -f -- "tavrik -r $1" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

folder="$scratch/my macros"
mkdir -p "$folder"
printf 'Ctrl + Alt + K\t1\tGreeting\t\t1205\t1\thello\n' | "$make_macros" "$folder/Shortcut Test.tvx" \
  || fail "could not write the test macros"

# Started from the file's folder with a relative name, as a file manager might.
(cd "$folder" && exec "$tavrik" "Shortcut Test.tvx") >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
window=$(wait_window "Shortcut Test - Tavrik") || fail "main window did not appear"
sleep 0.5
# Select the macro with a click on its row, then Macro > Create Desktop Shortcut.
# (The first row lies below the menu, the banner, the buttons and the column headings.)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool mousemove --window "$window" 60 152 click 1
sleep 0.3
xdotool key Home
sleep 0.3
xdotool key --clearmodifiers alt+m
sleep 0.3
xdotool key c
entry="$HOME/Desktop/Greeting(Ctrl + Alt + K).desktop"
for _ in $(seq 50); do [ -s "$entry" ] && break; sleep 0.1; done
[ -s "$entry" ] || fail "no shortcut was written: $(ls "$HOME/Desktop")"
cp "$entry" "$scratch/entry.log"
grep -qF "Exec=\"$program_dir/tavrik\" -r \"Ctrl + Alt + K\" \"$folder/Shortcut Test.tvx\"" "$entry" \
  || fail "the shortcut does not name the program, the trigger and the absolute file"
grep -qx "Icon=$program_dir/tavrik.svg" "$entry" || fail "the shortcut has no icon"
[ -s "$program_dir/tavrik.svg" ] || fail "the icon file is missing"

# The instance that made it ends (it would hold the stop key).
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
wait_exit "$main" || fail "Exit did not end the program"
cp "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf" "$scratch/settings.before"

# The desktop launches the shortcut: the macro types into the focused client, and the
# process ends.
"$key_logger" "Shortcut Target" "$scratch/target.log" &
pids+=($!)
target=$(wait_window "Shortcut Target") || fail "the client window did not come up"
xdotool windowactivate --sync "$target" >/dev/null 2>&1 || true
for _ in $(seq 50); do grep -qx ready "$scratch/target.log" 2>/dev/null && break; sleep 0.1; done
gio launch "$entry" >"$scratch/gio.log" 2>&1 || fail "gio could not launch the shortcut"
wait_typed "$scratch/target.log" "hello" || fail "the shortcut did not play its macro"
wait_no_run "Ctrl + Alt + K" || fail "the run-one-macro process did not end"

# The file moved away: the shortcut reports it and its process ends after OK, with the
# settings as they were.
mv "$folder/Shortcut Test.tvx" "$folder/Moved.tvx"
gio launch "$entry" >>"$scratch/gio.log" 2>&1 || fail "gio could not launch the shortcut again"
error=$(wait_window "Error") || fail "a shortcut to a moved file showed no error"
xdotool windowactivate --sync "$error" >/dev/null 2>&1 || true
xdotool key Return
wait_no_run "Ctrl + Alt + K" || fail "the process that found no macro did not end"
cmp -s "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf" "$scratch/settings.before" \
  || fail "the failed run changed the settings"
[ ! -e "$folder/Shortcut Test.tvx" ] || fail "the failed run wrote a macro file"

# "-r" with nothing after it has nothing to play: the process ends by itself, with 1.
"$tavrik" -r >"$scratch/empty.log" 2>&1 &
empty=$!
pids+=("$empty")
status=0
wait_exit "$empty" || status=$?
[ "$status" = 1 ] || fail "a run without a trigger ended with status $status, not 1"
cmp -s "$XDG_CONFIG_HOME/Quorvane/Tavrik.conf" "$scratch/settings.before" \
  || fail "the run without a trigger changed the settings"
echo "PASS"
