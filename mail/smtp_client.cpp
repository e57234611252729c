/*
 * Runs one SMTP session over a MailConnection. connect opens the link, reads the greeting, sends
 * HELO with the computer's name and, when a user id is given, runs AUTH LOGIN. send vets the
 * fields, issues MAIL FROM, RCPT TO and DATA, then writes the headers and the dot-stuffed body.
 * disconnect sends QUIT. Every command goes through exchange, which writes one line and reads one
 * whole reply; any failed write or read clears m_connected, so later calls fail without touching
 * the server. SendMail vets the message first and then chains connect, send and disconnect.
 */
#include "smtp_client.h"

#include "base64.h"
#include "platform/translation.h"

#include <array>
#include <cstdio>
#include <openssl/crypto.h>

namespace tavrik::mail {
namespace {

// True when the text holds a CR or an LF anywhere; either one alone counts.
bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Both rules must hold: no line break in value, and prefix, value and suffix together within
// kMaxCommandLine. Example: "To: " (4) and CR LF (2) leave room for a 505-character value.
bool fitsLine(std::string_view prefix, std::string_view value, std::string_view suffix)
{
    return !holdsLineBreak(value) && prefix.size() + value.size() + suffix.size() <= kMaxCommandLine;
}

// Wipes a buffer that held the password before its memory is released.
void wipe(std::string &secret)
{
    // OPENSSL_cleanse overwrites the bytes in a way the compiler may not drop as a dead store;
    // clear then only resets the size.
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

} // namespace

RefusedField FindRefusedField(const SmtpMessage &message)
{
    // The envelope command is the tighter bound here: 9 + 3 fixed characters leave 499 for the
    // address, against 505 in the To header. The order of the checks decides which field is
    // reported when several fail.
    if (!fitsLine("RCPT TO:<", message.sendTo, ">\r\n") || !fitsLine("To: ", message.sendTo, "\r\n"))
        return RefusedField::SendTo;
    // "MAIL FROM:<" and ">" CR LF take 14 characters, so a from address may have up to 497.
    if (!fitsLine("MAIL FROM:<", message.from, ">\r\n") || !fitsLine("From: ", message.from, "\r\n"))
        return RefusedField::From;
    // "Subject:" has no space, matching the header send writes, so 501 characters remain.
    if (!fitsLine("Subject:", message.subject, "\r\n"))
        return RefusedField::Subject;
    return RefusedField::None;
}

std::string RefusalText(RefusedField field)
{
    // The subject text is the default, so every field other than SendTo and From, None included,
    // gets it.
    const char *text = TAVRIK_TRANSLATABLE(
        "mail", "The email was not sent because its subject is too long for the mail server or holds a line break.");
    if (field == RefusedField::SendTo)
        text = TAVRIK_TRANSLATABLE("mail",
            "The email was not sent because its send-to address is too long for the mail server or holds a line "
            "break.");
    else if (field == RefusedField::From)
        text = TAVRIK_TRANSLATABLE("mail",
            "The email was not sent because its from address is too long for the mail server or holds a line break.");
    return platform::Translate("mail", text);
}

// Example: tm_mon 2, tm_mday 5, tm_year 126 and 9:04:07 give "Date: 03/05/26 09:04:07" CR LF;
// tm_mon counts from zero and tm_year from 1900, hence the + 1 and the % 100.
std::string DateHeaderLine(const std::tm &localTime)
{
    // 64 bytes hold far more than the 25 characters of a normal line; snprintf truncates and still
    // terminates if a field is out of range.
    std::array<char, 64> line{};
    (void)std::snprintf(line.data(), line.size(), "Date: %02d/%02d/%02d %02d:%02d:%02d\r\n", localTime.tm_mon + 1,
        localTime.tm_mday, localTime.tm_year % 100, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return line.data();
}

std::string TransparentBody(std::string_view body)
{
    std::string out;
    // Reserves a sixteenth more for added CRs and dots; a body needing more just makes the string
    // grow.
    out.reserve(body.size() + body.size() / 16);
    // Starts true, so a dot in the very first character is doubled too. An empty body gives an
    // empty string.
    bool atLineStart = true;
    for (std::size_t at = 0; at < body.size(); ++at) {
        const char character = body[at];
        if (character == '\r' || character == '\n') {
            out += "\r\n";
            // A CR directly followed by LF is one line end, so the LF is skipped. LF then CR
            // counts as two line ends. Example: "a\n.b" becomes "a\r\n..b".
            if (character == '\r' && at + 1 < body.size() && body[at + 1] == '\n')
                ++at;
            atLineStart = true;
            continue;
        }
        if (atLineStart && character == '.')
            out += '.';
        out += character;
        atLineStart = false;
    }
    return out;
}

// Only a reference to environment is kept, so it must outlive the client.
CSmtpClient::CSmtpClient(const MailEnvironment &environment, ConnectionOptions options)
    : m_environment(environment), m_connection(std::move(options))
{ }

MailResult CSmtpClient::failed() const
{
    // ok is always false; the text depends only on how the connection recorded its ending.
    return {false, DialogueEndingText(m_connection.ending())};
}

bool CSmtpClient::sendLine(std::string_view line)
{
    if (m_connection.write(line))
        return true;
    // Clearing the flag makes send fail at once and disconnect skip QUIT.
    m_connected = false;
    return false;
}

// One reply, all of its lines ("250-..." continues, "250 ..." ends it), keeping at most
// kMaxCommandLine characters of it. nullopt when the connection has gone.
std::optional<std::string> CSmtpClient::readReply()
{
    std::string reply;
    for (std::size_t lines = 0;; ++lines) {
        // A server that continues its reply without end is given up.
        if (lines == m_connection.limits().replyLines)
            m_connection.giveUp();
        const std::optional<std::string> line = m_connection.readLine(kMaxCommandLine);
        if (!line) {
            m_connected = false;
            return std::nullopt;
        }
        // At most kMaxCommandLine characters are kept; later lines are still read but dropped.
        // Example: with 500 kept, a 30-character line adds only 11.
        if (reply.size() < kMaxCommandLine)
            reply.append(*line, 0, kMaxCommandLine - reply.size());
        // A line of three characters or fewer, such as "250", ends the reply, as does any line
        // without "-" in fourth place.
        const bool continues = line->size() > 3 && (*line)[3] == '-';
        if (!continues)
            return reply;
    }
}

std::optional<std::string> CSmtpClient::exchange(std::string_view line)
{
    // Either failure has already cleared m_connected.
    if (!sendLine(line))
        return std::nullopt;
    return readReply();
}

MailResult CSmtpClient::connect(
    const ServerAddress &server, const std::optional<std::string> &userId, std::string_view password)
{
    // Reset first, so a reused client never reports an earlier log-in.
    m_authenticated = false;
    const ConnectResult opened = m_connection.open(server);
    // Any other open failure returns the default MailResult: a failure with no text.
    if (opened.failure == ConnectFailure::SocketCreation)
        return {false, ConnectFailureText(opened)};
    if (!opened.ok())
        return {};
    // Set before the first read so a failed read or write can clear it.
    m_connected = true;
    // The greeting and the HELO reply are read but not checked; only their arrival matters.
    if (!readReply() || !exchange("HELO " + m_environment.computerName() + "\r\n"))
        return failed();
    // An engaged but empty userId still logs in; an empty optional skips it and the password goes
    // unused.
    if (userId && !logIn(*userId, password))
        return failed();
    return {true, {}};
}

bool CSmtpClient::logIn(const std::string &userId, std::string_view password)
{
    // The replies to AUTH LOGIN and to the user id line are not checked.
    if (!exchange("AUTH LOGIN\r\n") || !exchange(EncodeBase64Lines(userId) + "\r\n"))
        return false;
    // Kept in a named local so it can be wiped right after the exchange, whether or not a reply
    // came.
    std::string passwordLine = EncodeBase64Lines(password) + "\r\n";
    const std::optional<std::string> reply = exchange(passwordLine);
    wipe(passwordLine);
    if (!reply)
        return false;
    if (reply->starts_with("235")) {
        m_authenticated = true;
        return true;
    }
    // Any reply other than 235 gets QUIT and leaves the client disconnected, so a later send fails
    // at once.
    disconnect();
    return false;
}

MailResult CSmtpClient::send(const SmtpMessage &message)
{
    // failed() still reports the last ending, such as a timeout during connect.
    if (!m_connected)
        return failed();
    // Checked again because send can be called without SendMail.
    if (const RefusedField refused = FindRefusedField(message); refused != RefusedField::None)
        return {false, RefusalText(refused)};
    if (!exchange("MAIL FROM:<" + message.from + ">\r\n") || !exchange("RCPT TO:<" + message.sendTo + ">\r\n") ||
        !exchange("DATA\r\n"))
        return failed();
    // Each part is a separate write, and && stops at the first failure. The body always gets a
    // closing CR LF before the separate end-of-data line.
    const bool written = sendLine(DateHeaderLine(m_environment.localTime())) &&
        sendLine("From: " + message.from + "\r\n") && sendLine("To: " + message.sendTo + "\r\n") &&
        sendLine("Subject:" + message.subject + "\r\n") && sendLine("\r\n") &&
        sendLine(TransparentBody(message.body) + "\r\n") && sendLine("\r\n.\r\n");
    if (!written)
        return failed();
    // The reply to the end of data is read only to finish the exchange.
    readReply();
    return {true, {}};
}

MailResult SendMail(const MailSettings &settings, const SmtpMessage &message, const MailEnvironment &environment,
    ConnectionOptions options)
{
    if (const RefusedField refused = FindRefusedField(message); refused != RefusedField::None)
        return {false, RefusalText(refused)};
    CSmtpClient client(environment, std::move(options));
    MailResult connected = client.connect(OutgoingServer(settings), settings.emailUserId, settings.emailPwd);
    // Every failed connect leaves m_connected false, so no disconnect is needed on this path.
    if (!connected)
        return connected;
    MailResult sent = client.send(message);
    // Runs whatever send returned; on a lost connection it does nothing.
    client.disconnect();
    return sent;
}

void CSmtpClient::disconnect()
{
    // Makes a second call harmless.
    if (!m_connected)
        return;
    // The QUIT reply is read only after a successful write; the flag ends false either way.
    if (sendLine("QUIT\r\n"))
        readReply();
    m_connected = false;
}

} // namespace tavrik::mail
