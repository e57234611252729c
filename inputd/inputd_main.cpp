// tavrik-inputd: hands the kernel's input devices to Tavrik for the user of the active
// local session. systemd starts one for each connection to its socket (Accept=yes), with
// the connection as descriptor 3; the helper serves it and ends with it.
#include "connection.h"
#include "kernel_devices.h"
#include "logind_session_lookup.h"

#include <systemd/sd-daemon.h>

#include <csignal>
#include <cstdio>

int main()
{
    // A peer that closes a pipe it was given must not end the helper.
    (void)std::signal(SIGPIPE, SIG_IGN);
    if (sd_listen_fds(1) != 1) {
        (void)std::fputs("tavrik-inputd: start me through tavrik-inputd.socket (systemctl enable --now "
                         "tavrik-inputd.socket)\n",
            stderr);
        return 1;
    }
    const int socket = SD_LISTEN_FDS_START;
    const std::optional<tavrik::inputd::PeerCredentials> peer = tavrik::inputd::PeerCredentialsOf(socket);
    if (!peer) {
        (void)std::fputs("tavrik-inputd: the connection has no peer credentials\n", stderr);
        return 1;
    }
    tavrik::inputd::LogindSessionLookup sessions;
    tavrik::inputd::KernelDeviceSource devices;
    tavrik::inputd::UinputDeviceMaker virtualDevices;
    tavrik::inputd::Connection connection(socket, *peer, sessions, devices, virtualDevices,
        [](const std::string &line) { (void)std::fprintf(stderr, "tavrik-inputd: %s\n", line.c_str()); });
    connection.run();
    return 0;
}
