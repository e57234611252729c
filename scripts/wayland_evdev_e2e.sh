#!/usr/bin/env bash
# End-to-end check of the kernel-input path on a real Wayland desktop (GNOME, KDE, or any
# compositor), run by the user of that desktop in a terminal of the session. It needs what
# CI machines lack: real input devices, /dev/uinput, and tavrik-inputd installed and
# enabled (sudo systemctl enable --now tavrik-inputd.socket). docs/platform.md says how to
# run it. Not part of the test suite.
#
# Usage: scripts/wayland_evdev_e2e.sh BUILD_FOLDER [--interactive]
#   1. the helper: greeting, a watch of the keyboards, virtual devices, and its log;
#   2. playback: `tavrik -r` types a macro of ASCII and shifted symbols into a terminal
#      window it opens, and the text that arrives is compared byte for byte (the macro
#      names what it types, so this holds on every layout whose keys have the characters);
#   3. with --interactive, the keys the user types reach Tavrik through the helper.
set -euo pipefail
build=${1:?usage: wayland_evdev_e2e.sh BUILD_FOLDER [--interactive]}
interactive=${2:-}
socket=/run/tavrik-inputd.sock

scratch=$(mktemp -d /tmp/tavrik-evdev-e2e-XXXXXX)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() { echo "ok: $*"; }

[ -n "${WAYLAND_DISPLAY:-}" ] || fail "not a Wayland session (WAYLAND_DISPLAY is unset)"
[ -c /dev/uinput ] || fail "/dev/uinput is missing (sudo modprobe uinput)"
[ -S "$socket" ] || fail "$socket is missing: sudo systemctl enable --now tavrik-inputd.socket"
[ -x "$build/bin/tavrik" ] || fail "$build/bin/tavrik is not built"
[ -x "$build/tests/make_test_macros" ] || fail "$build/tests/make_test_macros is not built"
command -v python3 >/dev/null || fail "python3 is needed to speak to the helper"

# 1. The helper answers, passes this session's keyboards and makes virtual devices.
since=$(date '+%Y-%m-%d %H:%M:%S')
python3 - "$socket" <<'PYTHON' || fail "the helper did not serve this session"
import socket, sys

connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.connect(sys.argv[1])
buffered = b""
received = []

def line():
    global buffered
    while b"\n" not in buffered:
        data, fds, _, _ = socket.recv_fds(connection, 4096, 8)
        if not data:
            sys.exit("the helper closed the connection")
        buffered += data
        received.extend(fds)
    text, buffered = buffered.split(b"\n", 1)
    return text.decode()

def ask(request, expected):
    connection.sendall(request.encode() + b"\n")
    answer = line()
    if answer != expected:
        sys.exit(f"{request}: {answer}")

ask("HELLO 1", "OK tavrik-inputd 1")
ask("WATCH keys", "OK watching")
connection.settimeout(2)
devices = []
try:
    while True:
        devices.append(line())
except (TimeoutError, socket.timeout):
    pass
connection.settimeout(None)
if not devices or not all(d.startswith("DEVICE k") for d in devices):
    sys.exit(f"no keyboard was passed on: {devices}")
print("keyboards:", "; ".join(d.split(" ", 6)[6] for d in devices))
ask("UNWATCH", "OK unwatched")
count = len(received)
ask("UINPUT 800 600", "OK uinput")
if len(received) != count + 2:
    sys.exit("the virtual devices' pipes did not come")
ask("HELLO 7", "ERR protocol version 1 only")
connection.sendall(b"NONSENSE\n")
if not line().startswith("ERR "):
    sys.exit("a malformed request was not refused")
PYTHON
pass "the helper greets, passes the keyboards and makes virtual devices"
if journalctl --since "$since" -u 'tavrik-inputd@*' 2>/dev/null | grep -q "granted key events to uid $(id -u)"; then
  pass "the grant is in the journal"
else
  echo "note: the journal shows no grant (reading it may need the adm or systemd-journal group)"
fi

# 2. Playback through the virtual devices into a terminal that writes what it receives.
typed="$scratch/typed.txt"
text='Hello, World! 1@#$%^&*()_+{}|:"?~ tavrik'
printf 'Ctrl + Alt + F9\t1\te2e\t\t1205\t1\t%s\n' "$text" | "$build/tests/make_test_macros" "$scratch/e2e.tvx"
# Not line by line: each character reaches the file as it is typed.
logger="stty -icanon -echo; cat > '$typed'"
if command -v gnome-terminal >/dev/null; then
  gnome-terminal --wait -- sh -c "$logger" &
elif command -v konsole >/dev/null; then
  konsole -e sh -c "$logger" &
elif command -v foot >/dev/null; then
  foot sh -c "$logger" &
elif command -v alacritty >/dev/null; then
  alacritty -e sh -c "$logger" &
else
  fail "no terminal emulator found (gnome-terminal, konsole, foot, alacritty)"
fi
pids+=("$!")
for _ in $(seq 100); do [ -e "$typed" ] && break; sleep 0.1; done
[ -e "$typed" ] || fail "the terminal did not start"
# The terminal must have the focus: the compositor gives it to the new window.
sleep 1
"$build/bin/tavrik" -r "Ctrl + Alt + F9" "$scratch/e2e.tvx" || fail "tavrik -r ended with status $?"
for _ in $(seq 100); do [ "$(wc -c <"$typed")" -ge ${#text} ] && break; sleep 0.1; done
sleep 0.5
arrived=$(cat "$typed")
[ "$arrived" = "$text" ] || fail "typed \"$arrived\", expected \"$text\""
pass "tavrik -r typed the macro exactly through the virtual keyboard"

# 3. The user's own keys reach Tavrik's side of the helper (hot keys, typed triggers and
#    recording read the same stream).
if [ "$interactive" = --interactive ]; then
  echo "Type the word tavrik now (within 10 seconds)."
  python3 - "$socket" <<'PYTHON' || fail "the typed keys did not arrive"
import socket, struct, sys, select, time

connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.connect(sys.argv[1])
connection.sendall(b"WATCH keys\n")
pipes, buffered = [], b""
deadline = time.time() + 10
wanted = [20, 30, 47, 19, 23, 37]  # the kernel's codes of T A V R I K on a US keyboard
pressed = []
while time.time() < deadline and pressed[-6:] != wanted:
    readable, _, _ = select.select([connection] + pipes, [], [], 0.2)
    for source in readable:
        if source is connection:
            data, fds, _, _ = socket.recv_fds(connection, 4096, 8)
            pipes += [open(fd, "rb", buffering=0) for fd in fds]
            continue
        record = source.read(24)
        if record and len(record) == 24:
            _, _, kind, code, value = struct.unpack("qqHHi", record)
            if kind == 1 and value == 1:
                pressed.append(code)
if pressed[-6:] != wanted:
    sys.exit(f"pressed {pressed}")
PYTHON
  pass "the keys typed on this desktop reached Tavrik through the helper"
fi
echo "all passed"
