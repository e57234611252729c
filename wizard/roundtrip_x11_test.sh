#!/usr/bin/env bash
# Every kind of macro but a recording, and every kind of trigger, made through the wizard
# of the real program under Xvfb by keys only (xdotool), into a copy of the sample file
# whose greeting carries prose notes as files of earlier versions do: a typed macro with
# every special command on a window trigger, a program list on a hot key, a menu on a
# typed sequence, and a program activation with keystrokes on a hot key. The file is
# saved, the program closed and started again, and every macro, the greeting too, opened
# with Edit and finished unchanged (the typed ones through Create/Edit and OK); the file
# saved then is the same byte for byte, and the greeting still types its greeting.
# Usage: roundtrip_x11_test.sh PROGRAM_FOLDER
set -euo pipefail
program_dir=$1
tavrik="$program_dir/tavrik"

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
# shellcheck source=testing/round_trip.sh
source "$(dirname "$0")/testing/round_trip.sh"
begin_test tavrik-roundtrip
start_x_session
use_scratch_home

macros="$scratch/Round.tvx"
main_title="Round - Tavrik"
cp "$program_dir/Sample Macros.tvx" "$macros"
# The greeting (the first macro) gets two lines of prose as its notes, and the samples
# today's date, which Finish gives an edited macro.
python3 - "$macros" <<'PY' || fail "could not give the greeting its notes"
import datetime, re, sys
path = sys.argv[1]
lines = open(path, "rb").read().split(b"\r\n")
months = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
day = datetime.date.today()
today = f"{months[day.month - 1]} {day.day:02d}, {day.year}".encode()
lines = [today if re.fullmatch(rb"[A-Z][a-z]+ [0-9]{2}, [0-9]{4}", line) else line for line in lines]
events = int(lines[1 + 7 + 17])
notes = 1 + 7 + 18 + 4 * events
assert lines[notes:notes + 2] == [b"1", b""], lines[notes:notes + 2]
lines[notes:notes + 2] = [b"2", b"Plays into whatever window has the focus.", b"Edit it to see its macro text."]
open(path, "wb").write(b"\r\n".join(lines))
PY

every='<Comment: all><Delay (1-5)><Sound:Beep><Include:/i><Datetime:YYYY><Activate:A(M)><Pause:(1)(2)(W)>'
every+='<CallDLL:(l)(r)><CallMacro:(Ctrl + Alt + G)(g)><EnterData:(N)><Reboot:(R)()><Email:(a)(c)(s)(b)>'
every+='<FileIO:(Delete)(/a)><GetEmail><MouseClick:(2)>ok<Shift Down>x<Shift Up><Tab>'

start_program

# Launch a program, then type "hi", on Ctrl + Alt + V.
add_macro alt+r Down
key alt+n
keys_in_place ctrl+alt+v
key alt+n
key alt+p
key alt+d
keys_in_place shift+Tab shift+Tab
xdotool type --delay 20 "/bin/true"
shot activate-page
key alt+n
wait_window "Tavrik" >/dev/null || fail "Next on the activate page asked nothing"
key Escape
wait_gone "Tavrik" || fail "the question stayed open"
focus_window "Macro Wizard" || fail "the wizard went away"
edit_text "hi"
key alt+n
finish

# A typed macro with every special command, when a window named "Nowhere Qx" appears.
add_macro alt+r
keys_in_place Down Down
key alt+n
xdotool type --delay 20 "Nowhere Qx"
key alt+n
edit_text "$every" editor-every-command
key alt+n
finish

# A program list on Ctrl + Alt + P.
add_macro alt+l
key alt+n
keys_in_place ctrl+alt+p
key alt+n
key alt+a
wait_window "Select a program to run" >/dev/null || fail "Add did not open the program dialog"
xdotool type --delay 20 "/bin/true"
key Return
wait_gone "Select a program to run" || fail "the program dialog stayed open"
key alt+n
finish

# A menu of the greeting on the typed sequence "qmx".
add_macro alt+m
keys_in_place Down
key alt+n
xdotool type --delay 40 qmx
key alt+n
keys_in_place Down Tab
key space
wait_window "Macro Name" >/dev/null || fail "Add did not ask for the line's name"
key Return
key alt+n
finish

save_and_exit
"$program_dir/tvx" dump "$macros" >"$scratch/made.json"
for expected in '"trigger":"Ctrl + Alt + V"' '"program":"/bin/true"' '"trigger":"Nowhere Qx"' '"trigger":"qmx"'; do
  grep -qF "$expected" "$scratch/made.json" || fail "the file lacks $expected"
done
cp "$macros" "$scratch/made.tvx"

start_program
# The greeting: the editor shows its text, not its notes; OK, Next, Finish keep it.
edit_row 0 alt+n editor alt+n
# The terminal sample, kept to windows whose title holds a colon.
edit_row 2 alt+n alt+n
edit_row 6 alt+n alt+n no alt+n
edit_row 7 alt+n editor alt+n
edit_row 8 alt+n alt+n
edit_row 9 alt+n alt+n
save_and_exit
same_file "$scratch/made.tvx"
"$program_dir/tvx" text "$macros" >"$scratch/text.txt"
grep -qF 'ello from <Shift Down>t<Shift Up>avrik' "$scratch/text.txt" || fail "the greeting lost its text"
grep -qF '<Datetime:WDAY>, <Datetime:Mmmmm DD, YYYY>.' "$scratch/text.txt" || fail "the greeting lost its dates"
echo "PASS"
