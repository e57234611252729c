/*
 * Fills MailEnvironment from the system: local time via localtime_r and the host name, shortened
 * by ComputerNameFromHostName.
 */
#include "mail_environment.h"

#include <array>
#include <unistd.h>

namespace tavrik::mail {

std::tm SystemMailEnvironment::localTime() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string SystemMailEnvironment::computerName() const
{
    std::array<char, 256> name{};
    // Passing one byte less keeps the zero-filled last byte, so a truncated name still ends in a
    // terminator.
    if (gethostname(name.data(), name.size() - 1) != 0)
        return "localhost";
    return ComputerNameFromHostName(name.data());
}

std::string ComputerNameFromHostName(std::string hostName)
{
    constexpr std::size_t kMaxLength = 15;
    hostName = hostName.substr(0, hostName.find('.'));
    if (hostName.size() > kMaxLength)
        hostName.resize(kMaxLength);
    return hostName.empty() ? "localhost" : hostName;
}

} // namespace tavrik::mail
