// Opening a file the way the shell's "open" verb does: an executable is started with the
// parameters, anything else goes to the desktop's default handler (xdg-open). Failures
// come back as the shell's result codes, so that callers show the texts of those codes.
#pragma once

#include <string>

namespace tavrik::launcher {

namespace ShellResult {
inline constexpr int OutOfResources = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int OutOfMemory = 8;
inline constexpr int BadFormat = 11;
inline constexpr int NoAssociation = 31;
// Any result above this one is success.
inline constexpr int LastError = 32;
inline constexpr int Success = 33;
} // namespace ShellResult

// `file` is a path, or a program name searched through PATH. The program is started in a
// session of its own and not waited for; `parameters` is passed as one argument.
int ShellOpen(const std::string &file, const std::string &parameters);

} // namespace tavrik::launcher
