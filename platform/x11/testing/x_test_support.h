// Helpers of the tests that run under Xvfb: waiting with a bound, the key-logger client,
// and running xdotool.
#pragma once

#include "x_session.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tavrik::platform::x11::testing {

// Polls `condition` every 10 ms for at most `timeoutMs`; its last answer.
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

std::vector<std::string> ReadLines(const std::string &path);

// The key-logger client window, started from `programFolder`.
class KeyLogger {
public:
    KeyLogger(const std::string &programFolder, const std::string &title);
    ~KeyLogger();
    KeyLogger(const KeyLogger &) = delete;
    KeyLogger &operator=(const KeyLogger &) = delete;

    // Waits until the window has the focus; false when it never got it.
    bool waitUntilFocused();
    // The logged lines without "ready" and the "text" lines.
    [[nodiscard]] std::vector<std::string> events() const;
    // The text typed, from the "char" lines.
    [[nodiscard]] std::string typedText() const;
    // The text typed as UTF-8 (the characters of the keysyms), with the arrival times of
    // its first and last character and of each character (monotonic nanoseconds).
    struct TypedTimes {
        std::string text;
        int64_t first = 0;
        int64_t last = 0;
        std::vector<int64_t> arrivals;
    };
    [[nodiscard]] TypedTimes typedUtf8WithTimes() const;
    [[nodiscard]] std::string typedUtf8() const { return typedUtf8WithTimes().text; }
    // The file the window logs to.
    [[nodiscard]] const std::string &logPath() const { return m_log; }

private:
    pid_t m_pid = 0;
    std::string m_log;
};

// Runs xdotool with these arguments and waits for it; true when it succeeded.
bool RunXdotool(const std::vector<std::string> &arguments);

} // namespace tavrik::platform::x11::testing
