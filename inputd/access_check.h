// Who may have the input devices: only the user of the active local session on seat0.
// The peer of a connection is known by its credentials (SO_PEERCRED, set by the kernel,
// not by the peer); its session, and what logind says of it, come through SessionLookup,
// so that tests can play another user, an inactive session or a remote one.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace tavrik::inputd {

struct PeerCredentials {
    pid_t pid = 0;
    uid_t uid = 0;
};

// The kernel's credentials of the peer of a connected Unix socket.
std::optional<PeerCredentials> PeerCredentialsOf(int socket);

// What logind knows of the session a process belongs to.
struct SessionFacts {
    // False when the process belongs to no session and its user has none on a display.
    bool found = false;
    std::string id;
    uid_t uid = 0;
    bool active = false;
    bool remote = false;
    // Empty for a session without a seat.
    std::string seat;
};

class SessionLookup {
public:
    virtual ~SessionLookup() = default;
    // The session of the process, else the graphical session of its user (a process
    // started by the user's service manager, a timer's macro, belongs to none).
    [[nodiscard]] virtual SessionFacts sessionOf(const PeerCredentials &peer) = 0;
};

// Why the peer may not have the devices, in words for the log and the reply; nothing when
// it may.
std::optional<std::string> AccessRefusal(const PeerCredentials &peer, const SessionFacts &session);

} // namespace tavrik::inputd
