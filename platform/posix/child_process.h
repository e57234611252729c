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
