#!/usr/bin/env bash
# Schedules a macro with the Schedule button against a scripted systemctl (it records its
# calls) and checks the timer and service written, then exports the macro through the
# main window's Macro menu as a user would (keys typed with xdotool), copies the exported
# program into a fresh home where no Tavrik is installed, and runs it there under Xvfb
# (openbox as the window manager): the macro types into a key-logging client, the program
# ends, nothing unpacked is left behind, and the fresh home holds no Tavrik settings. A
# program with a damaged trailer shows its message and unpacks nothing. Screenshots of the
# export dialog, the schedule dialog and the message go to $TAVRIK_SCREENSHOT,
# $TAVRIK_SCREENSHOT_SCHEDULE and $TAVRIK_SCREENSHOT_DAMAGED (default: the scratch folder).
# Usage: export_x11_test.sh PROGRAM_FOLDER KEY_LOGGER MAKE_TEST_MACROS SCREENSHOT_TOOL
set -euo pipefail
program_dir=$1
key_logger=$2
make_macros=$3
screenshot_tool=$4
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-export
start_x_session
use_scratch_home

macros="$scratch/Export Me.tvx"
tab=$'\t'
"$make_macros" "$macros" <<EOF_MACROS || fail "could not write the test macros"
Ctrl + Alt + E${tab}1${tab}exported${tab}${tab}1205${tab}1${tab}sent from afar
EOF_MACROS

# A systemd user instance as far as Tavrik can tell: systemctl answers and notes its calls.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/systemctl" <<EOF_SYSTEMCTL
#!/bin/sh
echo "\$*" >>"$scratch/systemctl.log"
EOF_SYSTEMCTL
chmod +x "$scratch/bin/systemctl"

PATH="$scratch/bin:$PATH" "$tavrik" "$macros" >"$scratch/tavrik.log" 2>&1 &
main=$!
pids+=("$main")
window=$(wait_window "Export Me - Tavrik") || fail "main window did not appear"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5

# Select the macro (a click on its row) and click Schedule (the sixth button; both at
# their places in the 720x420 window), then OK in the schedule dialog: a daily timer at
# 09:00 that runs the macro.
xdotool mousemove --window "$window" 60 152 click 1
sleep 0.3
xdotool mousemove --window "$window" 452 103 click 1
schedule=$(wait_window "Schedule") || fail "the schedule dialog did not appear"
sleep 0.3
"$screenshot_tool" "${TAVRIK_SCREENSHOT_SCHEDULE:-$scratch/schedule.png}" 2>/dev/null || fail "screenshot"
xdotool windowactivate --sync "$schedule" >/dev/null 2>&1 || true
xdotool key Return
units="$XDG_CONFIG_HOME/systemd/user"
for _ in $(seq 100); do grep -q "enable --now" "$scratch/systemctl.log" 2>/dev/null && break; sleep 0.1; done
timer=$(find "$units" -maxdepth 1 -name "tavrik-task-*.timer" 2>/dev/null | head -1)
[ -n "$timer" ] || fail "no timer was written"
grep -qx 'OnCalendar=\*-\*-\* 09:00:00' "$timer" || fail "timer: $(cat "$timer")"
grep -qx "ExecStart=\"$tavrik\" \"-rCtrl + Alt + E\" \"$macros\"" "${timer%.timer}.service" \
  || fail "service: $(cat "${timer%.timer}.service")"
grep -qx "enable --now $(basename "$timer")" <(sed 's/^--user //' "$scratch/systemctl.log") \
  || fail "timer not enabled: $(cat "$scratch/systemctl.log")"
task_id=$(basename "$timer" .timer)
task_id=${task_id#tavrik-task-}
# The task's id is in the file at once (its third line), however the program ends later.
file_holds_task() { [ "$(sed -n 3p "$macros" | tr -d '\r')" = "$task_id" ]; }
wait_until 5 file_holds_task || fail "the file does not hold the task id $task_id: $(sed -n 3p "$macros")"

# The macro is still selected: Macro > Export as Program...
xdotool mousemove --window "$window" 60 152 click 1
sleep 0.3
xdotool key --clearmodifiers alt+m
sleep 0.3
xdotool key p
dialog=$(wait_window "What would you like to name this EXE file.") || fail "the export dialog did not appear"
sleep 0.5
shot=${TAVRIK_SCREENSHOT:-$scratch/export-dialog.png}
"$screenshot_tool" "$shot" 2>/dev/null || fail "screenshot"
exported="$scratch/Sent Macro"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool type --delay 20 "$exported"
xdotool key Return
for _ in $(seq 100); do [ -x "$exported" ] && break; sleep 0.1; done
[ -x "$exported" ] || fail "no exported program was written"

# Exit the full program; its own settings are not part of what follows.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
wait_exit "$main" 20 || fail "Exit did not end the program"
[ "$(sed -n 3p "$macros" | tr -d '\r')" = "$task_id" ] || fail "the macro file does not hold the task id $task_id"

# A fresh home with nothing of Tavrik in it; the program is copied there alone.
fresh="$scratch/fresh"
mkdir -p "$fresh/apps" "$fresh/run"
chmod 700 "$fresh/run"
cp "$exported" "$fresh/apps/hello"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export HOME="$fresh" XDG_RUNTIME_DIR="$fresh/run"

"$key_logger" "Export Target" "$scratch/target.log" &
pids+=($!)
for _ in $(seq 50); do
  id=$(xdotool search --name '^Export Target$' 2>/dev/null | head -1 || true)
  [ -n "$id" ] && xdotool windowactivate --sync "$id" >/dev/null 2>&1 && break
  sleep 0.1
done
wait_file_line "$scratch/target.log" ready || fail "the client window did not get the focus"

(cd "$fresh/apps" && ./hello) >"$scratch/exported.log" 2>&1 &
run=$!
wait_exit "$run" 20 || fail "the exported program did not end"
[ "$(typed "$scratch/target.log")" = "sent from afar" ] \
  || fail "the client got '$(typed "$scratch/target.log")' instead of the macro"
[ -z "$(ls -A "$fresh/run")" ] || fail "unpacked files left: $(ls -A "$fresh/run")"
left=$(cd "$fresh" && find . -mindepth 1 ! -path ./apps ! -path ./apps/hello ! -path ./run)
[ -z "$left" ] || fail "the exported program left files in the fresh home: $left"

# A program whose trailer points beyond its end starts nothing and says why.
cp "$fresh/apps/hello" "$fresh/apps/broken"
printf '\377\377\377\377' | dd of="$fresh/apps/broken" bs=1 seek=$(($(stat -c %s "$fresh/apps/broken") - 32)) \
  conv=notrunc status=none
(cd "$fresh/apps" && ./broken) >"$scratch/broken.log" 2>&1 &
broken=$!
pids+=("$broken")
box=$(wait_window "Tavrik") || fail "no message for a damaged program"
"$screenshot_tool" "${TAVRIK_SCREENSHOT_DAMAGED:-$scratch/damaged.png}" 2>/dev/null || fail "screenshot"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
wait_exit "$broken" 20 || true
[ -z "$(ls -A "$fresh/run")" ] || fail "a damaged program unpacked files"
echo "PASS"
