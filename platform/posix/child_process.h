// Running a helper program and waiting for it: the desktop's small tools (xdg-user-dir,
// update-mime-database ...). Plain POSIX; nothing of a window system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::platform::posix {

// Runs `arguments[0]` (searched through PATH when it has no slash) with the other
// arguments, its input empty and its error output dropped, and waits for it. The exit
// code, or nothing when it could not be started or did not exit normally. `output`, when
// given, receives what it wrote to its standard output.
std::optional<int> RunProgram(const std::vector<std::string> &arguments, std::string *output = nullptr);

} // namespace tavrik::platform::posix

namespace tavrik::platform::posix {

struct ProgramRun {
    int startError = 0; // the system's error number when the program could not be started
    std::optional<int> exitCode; // nothing when it did not exit normally
    int endingSignal = 0; // SIGTERM, SIGINT or SIGHUP when one asked this program to end meanwhile
};

// Runs the program at the path `arguments[0]` with the other arguments in `folder`,
// sharing this program's standard input and outputs, and waits for it. SIGTERM, SIGINT
// and SIGHUP sent to this program while it waits are passed on to the program (whose
// end is still waited for) instead of ending this one, so that the caller can clean up
// and then end as the signal asked.
ProgramRun RunProgramInFolder(const std::vector<std::string> &arguments, const std::string &folder);

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread and in every thread it starts
// afterwards: call it before other threads exist, so that RunProgramInFolder alone takes
// them (a thread that left them unblocked would be ended by them instead).
void BlockEndingSignals();

} // namespace tavrik::platform::posix
