#include "logind_session_lookup.h"

#include <systemd/sd-login.h>

#include <cstdlib>

namespace tavrik::inputd {

namespace {

std::string Taken(char *text)
{
    std::string copy = text == nullptr ? std::string() : std::string(text);
    std::free(text);
    return copy;
}

} // namespace

SessionFacts LogindSessionLookup::sessionOf(const PeerCredentials &peer)
{
    SessionFacts facts;
    char *session = nullptr;
    if (sd_pid_get_session(peer.pid, &session) < 0 || session == nullptr) {
        std::free(session);
        session = nullptr;
        if (sd_uid_get_display(peer.uid, &session) < 0 || session == nullptr) {
            std::free(session);
            return facts;
        }
    }
    facts.id = Taken(session);
    uid_t owner = 0;
    if (sd_session_get_uid(facts.id.c_str(), &owner) < 0)
        return facts;
    facts.found = true;
    facts.uid = owner;
    facts.active = sd_session_is_active(facts.id.c_str()) > 0;
    facts.remote = sd_session_is_remote(facts.id.c_str()) != 0;
    char *seat = nullptr;
    if (sd_session_get_seat(facts.id.c_str(), &seat) >= 0)
        facts.seat = Taken(seat);
    return facts;
}

} // namespace tavrik::inputd
