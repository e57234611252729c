/*
 * Turns the stored port texts into numbers and picks each server's host, port and TLS flag. Empty
 * or bad ports fall back to the protocol defaults, and an empty outgoing host falls back to the
 * incoming one.
 */
#include "mail_settings.h"

#include <charconv>

namespace tavrik::mail {

std::uint16_t PortFromText(std::string_view text, std::uint16_t fallback)
{
    unsigned long port = 0;
    const char *end = text.data() + text.size();
    // from_chars takes no sign and no leading space, so "-1" and " 25" fail here. "25a" stops
    // early and is then rejected by stop != end.
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (text.empty() || error != std::errc() || stop != end || port == 0 || port > 65535)
        return fallback;
    return static_cast<std::uint16_t>(port);
}

ServerAddress IncomingServer(const MailSettings &settings)
{
    return {settings.emailServer, PortFromText(settings.emailPort, kDefaultPop3Port), settings.emailSsl};
}

ServerAddress OutgoingServer(const MailSettings &settings)
{
    const std::string &host = settings.smtpServer.empty() ? settings.emailServer : settings.smtpServer;
    return {host, PortFromText(settings.smtpPort, kDefaultSmtpPort), settings.smtpSsl};
}

} // namespace tavrik::mail
