#!/usr/bin/env python3
"""Plays tavrik-inputd for the end-to-end tests, where no input device exists: greets,
hands every watch one keyboard (a pipe that stays silent) and logs each request.

Usage: fake_inputd.py SOCKET LOG"""
import os
import socket
import struct
import sys
import threading

# The write ends stay open: a pipe that ends would tell Tavrik the keyboard went.
keyboards = []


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
                keyboards.append(write_end)
            elif request.startswith("UNWATCH"):
                connection.sendall(b"OK unwatched\n")
            else:
                connection.sendall(b"ERR not in this test\n")


def main():
    path, log = sys.argv[1:3]
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection, log), daemon=True).start()


main()
