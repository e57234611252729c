// A private X display for tests: Xvfb (told to report its display number and not to reset
// when its last client leaves) and, when asked, the openbox window manager, which says it
// is ready through its start-up command. Both are killed by their process ids at the end.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavrik::platform::x11::testing {

class XSession {
public:
    // Null (with the reason in `error`) when the server or the window manager did not start
    // within a few seconds. Sets DISPLAY for this process.
    static std::unique_ptr<XSession> start(bool windowManager, std::string &error);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    [[nodiscard]] const std::string &display() const { return m_display; }
    // The Xvfb process, for a test that takes the server away.
    [[nodiscard]] pid_t serverPid() const { return m_server; }

private:
    XSession() = default;
    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    std::string m_display;
    std::string m_readyFile;
};

// Starts `argv` (argv[0] a path or a name on PATH) as a child; its pid, 0 on failure.
pid_t StartChild(const std::vector<std::string> &argv);
// Sends SIGTERM and waits at most a few seconds, then SIGKILL.
void StopChild(pid_t pid);

} // namespace tavrik::platform::x11::testing
