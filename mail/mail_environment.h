// What the mail clients take from the computer they run on, behind an interface so that
// tests can fix the clock and the computer's name.
#pragma once

#include <ctime>
#include <string>

namespace tavrik::mail {

class MailEnvironment {
public:
    virtual ~MailEnvironment() = default;
    virtual std::tm localTime() const = 0;
    // The computer's name as it introduces itself to a mail server (at most 15 characters).
    virtual std::string computerName() const = 0;
};

class SystemMailEnvironment final : public MailEnvironment {
public:
    std::tm localTime() const override;
    std::string computerName() const override;
};

// The host name cut at its first dot and to 15 characters, like a Windows computer name.
std::string ComputerNameFromHostName(std::string hostName);

} // namespace tavrik::mail
