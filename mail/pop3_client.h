// Reads the sender, subject and date of the waiting messages from a POP3 server.
// Nothing on the server is deleted or changed. Every call blocks until the server has
// answered or a limit has run out; nothing is shown to the user here.
#pragma once

#include "mail_connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrik::mail {

struct EMAILHEADER_STRUCT {
    std::string from;
    std::string subject;
    std::string date;
};

// Receives the message count while the headers are read (on the thread that reads).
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
    explicit CPop3Client(ConnectionOptions options = {});

    // Connects and logs in with USER and PASS. When the server cannot be reached the
    // failure says why; a refused user id or password fails without a text.
    MailResult logIn(const ServerAddress &server, std::string_view userId, std::string_view password);

    void setOwner(Pop3Owner *owner) { m_owner = owner; }

    // Appends a record for every message that shows non-empty "From:", "Subject:" and
    // "Date:" lines before its end, in the order of the messages on the server. Only the
    // newest ConnectionLimits::messagesPerCheck messages are read. Fails with a text when
    // a limit ended the dialogue (the records read until then stay).
    MailResult readHeaders(std::vector<EMAILHEADER_STRUCT> &headers);

    // Sends QUIT and reads its reply when logged in.
    void quit();

    [[nodiscard]] bool isLoggedIn() const { return m_loggedIn; }

private:
    std::optional<std::string> exchange(std::string_view line);
    bool retrieve(long number);
    std::optional<EMAILHEADER_STRUCT> readMessageHeader();
    void skipToEndOfMessage();

    MailConnection m_connection;
    Pop3Owner *m_owner = nullptr;
    bool m_loggedIn = false;
    // Some servers refuse "RETR n " with its trailing space; after the first refusal the
    // command is sent without it.
    bool m_retrWithoutSpace = false;
};

} // namespace tavrik::mail
