#include "x_session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tavrik::platform::x11::testing {

namespace {
constexpr int kStartTimeoutMs = 10000;
}

pid_t StartChild(const std::vector<std::string> &argv)
{
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Should the test die without cleaning up, its servers end with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid > 0 ? pid : 0;
}

void StopChild(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::unique_ptr<XSession> XSession::start(bool windowManager, std::string &error)
{
    std::unique_ptr<XSession> session(new XSession());
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "pipe failed";
        return nullptr;
    }
    // Only the write end goes to Xvfb.
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    session->m_server = StartChild(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    ::close(fds[1]);
    if (session->m_server == 0) {
        ::close(fds[0]);
        error = "Xvfb could not be started";
        return nullptr;
    }
    std::string number;
    pollfd watch{fds[0], POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < until && (number.empty() || number.back() != '\n')) {
        if (::poll(&watch, 1, 100) <= 0)
            continue;
        char buffer[32];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        error = "Xvfb did not report its display";
        return nullptr;
    }
    number.pop_back();
    session->m_display = ":" + number;
    ::setenv("DISPLAY", session->m_display.c_str(), 1);

    if (windowManager) {
        session->m_readyFile = "/tmp/tavrik-openbox-ready-" + std::to_string(::getpid()) + "-" + number;
        ::unlink(session->m_readyFile.c_str());
        session->m_windowManager = StartChild({"openbox", "--startup", "touch " + session->m_readyFile});
        struct stat info { };
        while (std::chrono::steady_clock::now() < until && ::stat(session->m_readyFile.c_str(), &info) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::stat(session->m_readyFile.c_str(), &info) != 0) {
            error = "openbox did not start";
            return nullptr;
        }
    }
    return session;
}

XSession::~XSession()
{
    StopChild(m_windowManager);
    StopChild(m_server);
    if (!m_readyFile.empty())
        ::unlink(m_readyFile.c_str());
}

} // namespace tavrik::platform::x11::testing
