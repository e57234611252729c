// The switches that only inform (--help, --version) and the refusal of unknown ones,
// answered before any window or display is opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrik::app {

struct InformationAnswer {
    int exitStatus = 0;
    std::string standardOutput;
    std::string standardError;
};

inline constexpr const char *kProgramVersion = "5.0";

// The answer when `arguments` (without the program name) hold --help, --version or a
// switch the program does not know; nothing when the program should start. A switch is
// an argument that begins with '-'; the run switches "-m", "-r..." and "--verbose" are the program's
// own, and an argument that begins with '/' may be a file path, so it is never refused.
std::optional<InformationAnswer> AnswerInformationSwitches(const std::vector<std::string> &arguments);

} // namespace tavrik::app
