#include "pop3_client.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <openssl/crypto.h>

namespace tavrik::mail {
namespace {

constexpr std::size_t kMaxCommandLine = 511;
constexpr std::size_t kMaxReply = 1024;
// Header values longer than this are cut; the rest of their line is read and dropped.
constexpr std::size_t kMaxHeaderLine = 8192;

bool isOk(const std::optional<std::string> &reply)
{
    return reply && reply->starts_with("+OK");
}

// A command whose argument holds a line break would smuggle a second command to the
// server, and one that is too long would be cut; neither is sent.
bool fitsCommand(std::string_view prefix, std::string_view argument)
{
    return argument.find_first_of("\r\n") == std::string_view::npos &&
        prefix.size() + argument.size() + 2 <= kMaxCommandLine;
}

std::string headerValue(std::string_view line, std::size_t labelLength)
{
    std::string_view value = line.substr(labelLength);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    return std::string(value.substr(0, value.find("\r\n")));
}

} // namespace

long MessageCountFromStat(std::string_view reply)
{
    if (reply.size() <= 4)
        return 0;
    const std::string count(reply.substr(4, reply.substr(4).find(' ')));
    return std::strtol(count.c_str(), nullptr, 10);
}

void ApplyHeaderLine(std::string_view line, EMAILHEADER_STRUCT &header)
{
    if (line.starts_with("From:"))
        header.from = headerValue(line, 5);
    else if (line.starts_with("Subject:"))
        header.subject = headerValue(line, 8);
    else if (line.starts_with("Date:"))
        header.date = headerValue(line, 5);
}

CPop3Client::CPop3Client(ConnectionOptions options) : m_connection(std::move(options))
{ }

std::optional<std::string> CPop3Client::exchange(std::string_view line)
{
    if (!m_connection.write(line))
        return std::nullopt;
    return m_connection.readLine(kMaxReply);
}

MailResult CPop3Client::logIn(const ServerAddress &server, std::string_view userId, std::string_view password)
{
    m_loggedIn = false;
    m_retrWithoutSpace = false;
    if (!fitsCommand("USER ", userId) || !fitsCommand("PASS ", password))
        return {};
    const ConnectResult opened = m_connection.open(server);
    if (!opened.ok())
        return {false, ConnectFailureText(opened)};
    if (!m_connection.readLine(kMaxReply) || !isOk(exchange("USER " + std::string(userId) + "\r\n")))
        return {false, DialogueEndingText(m_connection.ending())};
    std::string passCommand = "PASS " + std::string(password) + "\r\n";
    m_loggedIn = isOk(exchange(passCommand));
    OPENSSL_cleanse(passCommand.data(), passCommand.size());
    if (!m_loggedIn)
        return {false, DialogueEndingText(m_connection.ending())};
    return {true, {}};
}

MailResult CPop3Client::readHeaders(std::vector<EMAILHEADER_STRUCT> &headers)
{
    if (!m_loggedIn || m_owner == nullptr)
        return {};
    const std::optional<std::string> stat = exchange("STAT \r\n");
    if (!stat)
        return {false, DialogueEndingText(m_connection.ending())};
    const long count = MessageCountFromStat(*stat);
    m_owner->messageCountKnown(count);
    // The newest messages only: a count of millions must not hold the check for ever.
    const auto cap = static_cast<long>(std::min<std::size_t>(m_connection.limits().messagesPerCheck, LONG_MAX));
    const long first = count > cap ? count - cap + 1 : 1;
    for (long number = first; number <= count && m_connection.isOpen(); ++number) {
        if (!retrieve(number))
            continue;
        std::optional<EMAILHEADER_STRUCT> header = readMessageHeader();
        if (header)
            headers.push_back(std::move(*header));
    }
    const std::string ending = DialogueEndingText(m_connection.ending());
    return {ending.empty(), ending};
}

// Asks for message `number`; false when the server refuses it (no message text follows).
bool CPop3Client::retrieve(long number)
{
    const std::string numberText = std::to_string(number);
    if (!m_retrWithoutSpace) {
        if (isOk(exchange("RETR " + numberText + " \r\n")))
            return true;
        if (!m_connection.isOpen())
            return false;
        m_retrWithoutSpace = true;
    }
    return isOk(exchange("RETR " + numberText + "\r\n"));
}

// Reads the lines of a retrieved message until it has shown all three headers, then
// skips to its end, so that the next reply starts where it should.
std::optional<EMAILHEADER_STRUCT> CPop3Client::readMessageHeader()
{
    EMAILHEADER_STRUCT header;
    for (;;) {
        const std::optional<std::string> line = m_connection.readLine(kMaxHeaderLine);
        if (!line || *line == ".\r\n")
            return std::nullopt;
        ApplyHeaderLine(*line, header);
        if (!header.from.empty() && !header.subject.empty() && !header.date.empty()) {
            skipToEndOfMessage();
            return header;
        }
    }
}

void CPop3Client::skipToEndOfMessage()
{
    for (;;) {
        const std::optional<std::string> line = m_connection.readLine(kMaxHeaderLine);
        if (!line || *line == ".\r\n")
            return;
    }
}

void CPop3Client::quit()
{
    if (!m_loggedIn)
        return;
    exchange("QUIT\r\n");
    m_loggedIn = false;
}

} // namespace tavrik::mail
