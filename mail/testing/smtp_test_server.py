#!/usr/bin/python3
"""A loopback SMTP server for the mail client tests.

Accepts AUTH LOGIN after HELO (as many providers do), checks one user id and password,
optionally speaks implicit TLS, appends every byte the client sends to a record file and
every accepted message (followed by a NUL byte) to a messages file.
It writes the port it listens on to --port-file once it is ready, and runs until it is
terminated.
"""
import argparse
import asyncio
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult


class RecordingSmtp(SMTP):
    def __init__(self, record_path, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self._record_path = record_path

    def data_received(self, data):
        with open(self._record_path, "ab") as record:
            record.write(data)
        super().data_received(data)

    async def smtp_HELO(self, hostname):
        await super().smtp_HELO(hostname)
        # Allow AUTH after a plain HELO.
        self.session.extended_smtp = True


class AcceptingHandler:
    def __init__(self, messages_path):
        self._messages_path = messages_path

    async def handle_DATA(self, server, session, envelope):
        # The message as the server understood it, after undoing the dot transparency.
        with open(self._messages_path, "ab") as messages:
            messages.write(envelope.original_content + b"\0")
        return "250 2.0.0 Message accepted"


def make_authenticator(user, password):
    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False)

    return authenticate


async def serve(options):
    tls = None
    if options.cert:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(options.cert, options.key)
    authenticator = make_authenticator(options.user, options.password)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: RecordingSmtp(
            options.record,
            AcceptingHandler(options.messages),
            hostname="mail.test",
            auth_require_tls=False,
            authenticator=authenticator,
        ),
        host="127.0.0.1",
        port=0,
        ssl=tls,
    )
    port = server.sockets[0].getsockname()[1]
    temporary = options.port_file + ".new"
    with open(temporary, "w") as port_file:
        port_file.write(str(port))
    os.rename(temporary, options.port_file)
    async with server:
        await server.serve_forever()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--messages", required=True)
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
