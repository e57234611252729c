// Starting programs and opening files or addresses with their default program. Results use
// the shell's numbering: a value above 32 is success, a value up to 32 names the failure.
#pragma once

#include <cstdint>
#include <string>

namespace tavrik::platform {

namespace LaunchCode {
inline constexpr int OutOfResources = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int OutOfMemory = 8;
inline constexpr int BadFormat = 11;
inline constexpr int NoAssociation = 31;
inline constexpr int Success = 33;
} // namespace LaunchCode

// A started process; 0 when none was started or the system keeps no process for it.
using ProcessId = int64_t;

struct LaunchOutcome {
    int code = LaunchCode::FileNotFound;
    ProcessId process = 0;
    [[nodiscard]] bool succeeded() const { return code > 32; }
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` (an executable, a document or an address) with `parameters` (split
    // like a shell command line, never run through a shell) in `folder` (empty: the current
    // folder). `show` is the Windows show command of the entry; it is a hint only.
    [[nodiscard]] virtual LaunchOutcome launch(
        const std::string &program, const std::string &parameters, const std::string &folder, int show) = 0;
    // Opens `file` with the program the desktop names for files of `mimeType`; NoAssociation
    // when it names none that is installed. Unlike `launch` of a document, the answer says
    // whether such a program exists.
    [[nodiscard]] virtual LaunchOutcome openWithDefaultProgram(
        const std::string &file, const std::string &mimeType) = 0;
};

} // namespace tavrik::platform
