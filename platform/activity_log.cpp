#include "activity_log.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <array>

namespace tavrik::platform {

namespace {

// The commands whose argument is a secret: SMTP's AUTH (with its initial response) and
// POP3's PASS and APOP.
constexpr std::array<std::string_view, 3> kSecretCommands = {"AUTH", "PASS", "APOP"};

constexpr std::string_view kHidden = "[hidden]";

bool IsSecretCommand(std::string_view line)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return false;
    const std::string_view rest = line.substr(start);
    for (const std::string_view command : kSecretCommands) {
        const bool named = rest.size() >= command.size() && EqualsIgnoringCase(rest.substr(0, command.size()), command);
        if (named && (rest.size() == command.size() || rest[command.size()] == ' ' || rest[command.size()] == '\t'))
            return true;
    }
    return false;
}

std::string OneLineWithoutSecrets(std::string_view line)
{
    if (!IsSecretCommand(line))
        return std::string(line);
    const size_t start = line.find_first_not_of(" \t");
    const size_t end = line.find_first_of(" \t", start);
    return std::string(line.substr(start, end - start)) + " " + std::string(kHidden);
}

} // namespace

std::string WithoutSecrets(std::string_view line)
{
    // Each line of a text that holds several is looked at on its own, then they are
    // joined, so that a log entry stays one line.
    std::string kept;
    size_t begin = 0;
    while (begin <= line.size()) {
        const size_t end = std::min(line.find_first_of("\r\n", begin), line.size());
        if (end > begin) {
            if (!kept.empty())
                kept += " | ";
            kept += OneLineWithoutSecrets(line.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return kept;
}

} // namespace tavrik::platform
