#include "x_test_support.h"

#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tavrik::platform::x11::testing {

bool WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> ReadLines(const std::string &path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

KeyLogger::KeyLogger(const std::string &programFolder, const std::string &title)
    : m_log(
          "/tmp/tavrik-key-log-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)))
{
    m_pid = StartChild({programFolder + "/tavrik-key-logger", title, m_log});
}

KeyLogger::~KeyLogger()
{
    StopChild(m_pid);
    ::unlink(m_log.c_str());
}

bool KeyLogger::waitUntilFocused()
{
    return WaitUntil([&] {
        const std::vector<std::string> lines = ReadLines(m_log);
        return !lines.empty() && lines.back() == "ready";
    });
}

std::vector<std::string> KeyLogger::events() const
{
    std::vector<std::string> lines;
    for (std::string &line : ReadLines(m_log)) {
        if (line != "ready" && line.rfind("text ", 0) != 0)
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string KeyLogger::typedText() const
{
    std::string text;
    for (const std::string &line : ReadLines(m_log)) {
        if (line.rfind("char ", 0) != 0)
            continue;
        for (size_t i = 5; i + 1 < line.size(); i += 2)
            text += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
    }
    return text;
}

KeyLogger::TypedTimes KeyLogger::typedUtf8WithTimes() const
{
    TypedTimes typed;
    for (const std::string &line : ReadLines(m_log)) {
        if (line.rfind("text ", 0) != 0)
            continue;
        const size_t blank = line.find(' ', 5);
        // A line still being written has no time yet.
        if (blank == std::string::npos || blank + 1 >= line.size())
            continue;
        for (size_t i = 5; i + 1 < blank; i += 2)
            typed.text += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
        typed.last = std::stoll(line.substr(blank + 1));
        typed.arrivals.push_back(typed.last);
        if (typed.first == 0)
            typed.first = typed.last;
    }
    return typed;
}

bool RunXdotool(const std::vector<std::string> &arguments)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = StartChild(argv);
    if (pid == 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tavrik::platform::x11::testing
