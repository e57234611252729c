// Launching on a Linux desktop: an executable is started directly (never through a
// shell), anything else (a document, a folder, an address) is handed to xdg-open.
//
// Programs are started detached (a double fork), so they never linger as zombies of
// Tavrik and outlive it; the process id is reported but cannot be waited for.
#pragma once

#include "platform/program_launcher.h"

#include <string>
#include <vector>

namespace tavrik::platform::posix {

class DesktopLauncher final : public ProgramLauncher {
public:
    [[nodiscard]] LaunchOutcome launch(
        const std::string &program, const std::string &parameters, const std::string &folder, int show) override;
    [[nodiscard]] LaunchOutcome openWithDefaultProgram(const std::string &file, const std::string &mimeType) override;
};

// The shell's failure number for a failed start with the system error `error`.
int LaunchCodeForErrno(int error);

// Starts the executable at `path` detached, with `arguments` (argv[0] first) in `folder`
// (empty: the current one). The result code maps the system's failure as ShellExecute
// numbers it.
LaunchOutcome StartDetached(
    const std::string &path, const std::vector<std::string> &arguments, const std::string &folder);

// Starts `arguments[0]` (searched along PATH when it has no slash) detached, in the
// current folder, with `arguments` as its argument list.
LaunchOutcome StartDetachedOnPath(const std::vector<std::string> &arguments);

} // namespace tavrik::platform::posix
