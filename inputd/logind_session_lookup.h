// The session facts from systemd-logind, through libsystemd's sd-login calls (which read
// logind's state under /run; no bus round trip).
#pragma once

#include "access_check.h"

namespace tavrik::inputd {

class LogindSessionLookup final : public SessionLookup {
public:
    [[nodiscard]] SessionFacts sessionOf(const PeerCredentials &peer) override;
};

} // namespace tavrik::inputd
