// The mail settings as the Preferences edit them, and the servers they name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrik::mail {

inline constexpr std::uint16_t kDefaultSmtpPort = 25;
inline constexpr std::uint16_t kDefaultPop3Port = 110;

// A plain copy of the stored values; the settings store fills it.
struct MailSettings {
    std::string emailServer; // incoming (POP3) server
    std::string emailPort = "110";
    bool emailSsl = false;
    std::string smtpServer; // outgoing server; empty means the incoming server
    std::string smtpPort = "25";
    bool smtpSsl = false;
    std::string emailUserId;
    std::string emailPwd; // held in memory only; never logged or shown
};

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
    bool useTls = false; // implicit TLS from the first byte
};

// The port typed in the Preferences, or `fallback` when the text is empty or not a port
// number from 1 to 65535 (a first run stores an empty port).
std::uint16_t PortFromText(std::string_view text, std::uint16_t fallback);

ServerAddress IncomingServer(const MailSettings &settings);
ServerAddress OutgoingServer(const MailSettings &settings);

} // namespace tavrik::mail
