// The signals that ask a program to end (SIGTERM from systemd or logind at the end of
// the session, SIGHUP when its terminal goes, SIGINT from Ctrl+C), turned into bytes on a
// pipe that the program's event loop reads, so that it can end the way its own Exit does.
// Nothing but write() runs inside the handler.
#pragma once

#include <array>
#include <csignal>

namespace tavrik::platform::posix {

inline constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

class EndingSignals {
public:
    // Installs the handlers. Only one object may exist at a time. Each handler is reset
    // once it has run: a second signal of the same kind ends the program at once, in
    // case the first one finds the event loop stuck.
    EndingSignals();
    // Restores the handlers that were there before.
    ~EndingSignals();
    EndingSignals(const EndingSignals &) = delete;
    EndingSignals &operator=(const EndingSignals &) = delete;

    // Whether the handlers and the pipe could be set up.
    [[nodiscard]] bool installed() const { return m_readEnd >= 0; }
    // Readable while a signal waits to be taken.
    [[nodiscard]] int readEnd() const { return m_readEnd; }
    // The number of the signal that arrived first among those not yet taken, or 0.
    [[nodiscard]] int take();

private:
    int m_readEnd = -1;
};

} // namespace tavrik::platform::posix
