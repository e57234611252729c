// Reads the sender, subject and date of every waiting message from a POP3 server.
// Nothing on the server is deleted or changed.
#pragma once

#include "mail_connection.h"
#include "platform/message_boxes.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrik::mail {

struct EMAILHEADER_STRUCT {
    std::string from;
    std::string subject;
    std::string date;
};

// Receives the message count while the headers are read.
class Pop3Owner {
public:
    virtual ~Pop3Owner() = default;
    virtual void messageCountKnown(long count) = 0;
};

// The message count of a STAT reply: the text after its first four characters up to the
// next space, as a number (0 when it is not one).
long MessageCountFromStat(std::string_view reply);

// Applies one header line to `header`; lines other than "From:", "Subject:" and "Date:"
// (in exactly that capitalisation) leave it unchanged.
void ApplyHeaderLine(std::string_view line, EMAILHEADER_STRUCT &header);

class CPop3Client {
public:
    CPop3Client(platform::MessageBoxes &messageBoxes, ConnectionOptions options = {});

    // Connects and logs in with USER and PASS. When the server cannot be reached the user
    // is shown why; a refused user id or password is only reported by the result.
    bool logIn(const ServerAddress &server, std::string_view userId, std::string_view password);

    void setOwner(Pop3Owner *owner) { m_owner = owner; }

    // Appends a record for every message that shows non-empty "From:", "Subject:" and
    // "Date:" lines before its end, in the order of the messages on the server.
    void readHeaders(std::vector<EMAILHEADER_STRUCT> &headers);

    // Sends QUIT and reads its reply when logged in.
    void quit();

    [[nodiscard]] bool isLoggedIn() const { return m_loggedIn; }

private:
    std::optional<std::string> exchange(std::string_view line);
    bool retrieve(long number);
    std::optional<EMAILHEADER_STRUCT> readMessageHeader();
    void skipToEndOfMessage();

    platform::MessageBoxes &m_messageBoxes;
    MailConnection m_connection;
    Pop3Owner *m_owner = nullptr;
    bool m_loggedIn = false;
    // Some servers refuse "RETR n " with its trailing space; after the first refusal the
    // command is sent without it.
    bool m_retrWithoutSpace = false;
};

} // namespace tavrik::mail
