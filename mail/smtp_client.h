// Sends one e-mail message to an SMTP server, authenticating with AUTH LOGIN.
//
// A small synchronous client: every call blocks until the server has answered or the
// connection limits have run out, so it runs away from the user-interface thread. Server
// replies are not interpreted, except that authentication must end in "235". Nothing is
// shown to the user here: failures come back with the text the user is to see.
#pragma once

#include "mail_connection.h"
#include "mail_environment.h"
#include "mail_settings.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::mail {

struct SmtpMessage {
    std::string sendTo;
    std::string from;
    std::string subject;
    std::string body;
};

// A command or header line holds at most this many characters with its CR LF.
inline constexpr std::size_t kMaxCommandLine = 511;

enum class RefusedField { None, SendTo, From, Subject };

// The first field that would make its command or header line longer than
// kMaxCommandLine, or that holds a CR or LF; such a message is never sent.
RefusedField FindRefusedField(const SmtpMessage &message);
// What the user is told about a refused message.
std::string RefusalText(RefusedField field);

// "Date: mm/dd/yy hh:mm:ss" with its CR LF.
std::string DateHeaderLine(const std::tm &localTime);

// The body as it goes after the headers: every line ends in CR LF (a lone CR or LF
// becomes CR LF) and a line that begins with "." gets one more in front.
std::string TransparentBody(std::string_view body);

class CSmtpClient {
public:
    explicit CSmtpClient(const MailEnvironment &environment, ConnectionOptions options = {});
    ~CSmtpClient() = default;
    CSmtpClient(const CSmtpClient &) = delete;
    CSmtpClient &operator=(const CSmtpClient &) = delete;

    // Connects, greets with the computer's name and, when a user id is given (even an
    // empty one), logs in with AUTH LOGIN. Fails when the server cannot be reached, closes
    // the connection, or refuses the log-in (it then gets QUIT). Only a socket that cannot
    // be made and a dialogue given up on a limit carry a text for the user.
    MailResult connect(
        const ServerAddress &server, const std::optional<std::string> &userId, std::string_view password);

    // Succeeds when the whole message was handed to the server; fails when nothing or not
    // all of it was (not connected, connection lost, a limit reached, or a field refused
    // by FindRefusedField, with the reason). Whether the server accepted it is not known.
    MailResult send(const SmtpMessage &message);

    // Sends QUIT and reads its reply when connected.
    void disconnect();

    [[nodiscard]] bool isConnected() const { return m_connected; }
    [[nodiscard]] bool isAuthenticated() const { return m_authenticated; }

private:
    bool sendLine(std::string_view line);
    std::optional<std::string> readReply();
    std::optional<std::string> exchange(std::string_view line);
    bool logIn(const std::string &userId, std::string_view password);
    // A failed step: the text for the user when a limit ended the dialogue.
    [[nodiscard]] MailResult failed() const;

    const MailEnvironment &m_environment;
    MailConnection m_connection;
    bool m_connected = false;
    bool m_authenticated = false;
};

// One Email event: checks the fields, connects to the outgoing server with the user id
// (always given, empty or not) and the password, sends, and disconnects. A refused field
// fails before any connection is made.
[[nodiscard]] MailResult SendMail(const MailSettings &settings, const SmtpMessage &message,
    const MailEnvironment &environment, ConnectionOptions options = {});

} // namespace tavrik::mail
