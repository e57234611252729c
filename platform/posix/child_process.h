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
};

// Runs the program at the path `arguments[0]` with the other arguments in `folder`,
// sharing this program's standard input and outputs, and waits for it.
ProgramRun RunProgramInFolder(const std::vector<std::string> &arguments, const std::string &folder);

} // namespace tavrik::platform::posix
