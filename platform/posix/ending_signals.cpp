/*
 * Turns the ending signals into bytes on a nonblocking pipe. The constructor makes the pipe and
 * installs a handler that writes each signal's number as one byte. take() reads those bytes back
 * in the order they arrived, and the destructor puts back the saved handlers before closing both
 * ends. The write end and the saved actions are globals because they are all the handler can
 * reach.
 */
#include "ending_signals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavrik::platform::posix {

namespace {

// The pipe's write end, for the handler; -1 while no object exists.
volatile sig_atomic_t g_writeEnd = -1;
// Filled by the constructor in the order of kEndingSignals, so that the destructor gives each
// signal back its own former action.
std::array<struct sigaction, kEndingSignals.size()> g_previous{};

void NoteSignal(int signal)
{
    // The interrupted code may be reading errno, and write() can change it, so it is put back
    // afterwards.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on; this one adds nothing.
    (void)!::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

EndingSignals::EndingSignals()
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    g_writeEnd = ends[1];
    struct sigaction action { };
    action.sa_handler = NoteSignal;
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kEndingSignals.size(); ++i)
        ::sigaction(kEndingSignals[i], &action, &g_previous[i]);
}

EndingSignals::~EndingSignals()
{
    if (m_readEnd < 0)
        return;
    for (size_t i = 0; i < kEndingSignals.size(); ++i)
        ::sigaction(kEndingSignals[i], &g_previous[i], nullptr);
    ::close(g_writeEnd);
    g_writeEnd = -1;
    ::close(m_readEnd);
}

int EndingSignals::take()
{
    unsigned char byte = 0;
    for (;;) {
        const ssize_t count = ::read(m_readEnd, &byte, 1);
        if (count == 1)
            return byte;
        if (count < 0 && errno == EINTR)
            continue;
        return 0;
    }
}

} // namespace tavrik::platform::posix
