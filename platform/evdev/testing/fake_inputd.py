#!/usr/bin/env python3
"""Plays tavrik-inputd for the end-to-end tests, where no input device exists: greets,
hands every watch one keyboard (a pipe) and logs each request. With KEYS, a FIFO it makes,
each line written there is a row of kernel key codes, "+CODE" pressed and "-CODE"
released ("+29 +56 +37 -37 -56 -29": Ctrl+Alt+K), which every keyboard handed out sends as
a real one does: an EV_KEY record and the frame's end for each.

Usage: fake_inputd.py SOCKET LOG [KEYS]"""
import os
import socket
import struct
import sys
import threading
import time

EV_SYN, EV_KEY, SYN_REPORT = 0, 1, 0
# struct input_event on 64-bit Linux: the time (seconds, microseconds), type, code, value.
EVENT = struct.Struct("qqHHi")

# The write ends stay open: a pipe that ends would tell Tavrik the keyboard went.
keyboards = []
keyboards_lock = threading.Lock()


def serve(connection, log):
    buffer = b""
    while True:
        data = connection.recv(4096)
        if not data:
            return
        buffer += data
        while b"\n" in buffer:
            line, buffer = buffer.split(b"\n", 1)
            request = line.decode()
            with open(log, "a") as out:
                out.write(request + "\n")
            if request.startswith("HELLO"):
                connection.sendall(b"OK tavrik-inputd 1\n")
            elif request.startswith("WATCH"):
                connection.sendall(b"OK watching\n")
                read_end, write_end = os.pipe()
                connection.sendmsg([b"DEVICE k - - - - fake keyboard\n"],
                                   [(socket.SOL_SOCKET, socket.SCM_RIGHTS, struct.pack("i", read_end))])
                os.close(read_end)
                with keyboards_lock:
                    keyboards.append(write_end)
            elif request.startswith("UNWATCH"):
                connection.sendall(b"OK unwatched\n")
            else:
                connection.sendall(b"ERR not in this test\n")


def frames(row):
    records = b""
    for word in row.split():
        seconds, fraction = divmod(time.time(), 1)
        stamp = (int(seconds), int(fraction * 1e6))
        records += EVENT.pack(*stamp, EV_KEY, abs(int(word)), 1 if word.startswith("+") else 0)
        records += EVENT.pack(*stamp, EV_SYN, SYN_REPORT, 0)
    return records


def press_keys(fifo):
    os.mkfifo(fifo)
    while True:
        with open(fifo) as rows:
            for row in rows:
                records = frames(row)
                with keyboards_lock:
                    for keyboard in list(keyboards):
                        try:
                            os.write(keyboard, records)
                        except BrokenPipeError:
                            # The watch ended: Tavrik closed its end.
                            keyboards.remove(keyboard)
                            os.close(keyboard)


def main():
    path, log = sys.argv[1:3]
    if len(sys.argv) > 3:
        threading.Thread(target=press_keys, args=(sys.argv[3],), daemon=True).start()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection, log), daemon=True).start()


main()
