/*
 * Raises the ending signals, in this process and in a forked child. Each signal must become a byte
 * taken in arrival order, a second signal of the same kind must end the process, and destroying
 * the object must restore the former handler.
 */
#include "platform/posix/ending_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::platform::posix {
namespace {

bool Readable(int fd)
{
    pollfd wanted{fd, POLLIN, 0};
    return ::poll(&wanted, 1, 0) == 1;
}

TEST(EndingSignals, EachSignalBecomesAByteForTheEventLoop)
{
    EndingSignals signals;
    ASSERT_TRUE(signals.installed());
    EXPECT_FALSE(Readable(signals.readEnd()));
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ASSERT_EQ(::raise(signal), 0); // the test would end here if a handler were missing
    EXPECT_TRUE(Readable(signals.readEnd()));
    EXPECT_EQ(signals.take(), SIGTERM);
    EXPECT_EQ(signals.take(), SIGINT);
    EXPECT_EQ(signals.take(), SIGHUP);
    // Once the pipe is empty, the nonblocking read fails at once and take() returns 0 rather than
    // waiting.
    EXPECT_EQ(signals.take(), 0);
}

TEST(EndingSignals, ASecondSignalEndsAStuckProgram)
{
    // Runs in a child, because the second SIGTERM meets the reset handler and ends whichever
    // process receives it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const EndingSignals signals;
        (void)::raise(SIGTERM); // noted; the event loop never takes it
        (void)::raise(SIGTERM);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST(EndingSignals, TheFormerHandlersComeBack)
{
    {
        const EndingSignals signals;
    }
    struct sigaction now { };
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

} // namespace
} // namespace tavrik::platform::posix
