// Test servers run as child processes: started by the test, stopped by their process id.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavrik::mail::testing {

class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // Starts `arguments` (the program by its full path) with standard output and error
    // going to `outputFile`.
    bool start(const std::vector<std::string> &arguments, const std::string &outputFile);
    // SIGTERM, a few seconds to end, then SIGKILL; always waits for the process.
    void stop();
    [[nodiscard]] bool isRunning();

private:
    pid_t m_pid = -1;
};

std::string ReadWholeFile(const std::string &path);
bool WriteWholeFile(const std::string &path, const std::string &contents);

// Waits until `ready` holds or `limit` has passed, checking every 50 ms.
template <typename Condition>
bool WaitFor(Condition ready, std::chrono::milliseconds limit = std::chrono::seconds(10));

} // namespace tavrik::mail::testing

#include <thread>

template <typename Condition>
bool tavrik::mail::testing::WaitFor(Condition ready, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
