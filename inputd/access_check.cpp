#include "access_check.h"

#include <sys/socket.h>

namespace tavrik::inputd {

std::optional<PeerCredentials> PeerCredentialsOf(int socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return PeerCredentials{credentials.pid, credentials.uid};
}

std::optional<std::string> AccessRefusal(const PeerCredentials &peer, const SessionFacts &session)
{
    if (!session.found)
        return "the process belongs to no login session";
    if (session.uid != peer.uid)
        return "session " + session.id + " belongs to another user";
    if (session.remote)
        return "session " + session.id + " is a remote session";
    if (session.seat != "seat0")
        return "session " + session.id + " is not on the local seat";
    if (!session.active)
        return "session " + session.id + " is not the active session";
    return std::nullopt;
}

} // namespace tavrik::inputd
