// CPop3Client and the mail check against a real POP3 server (dovecot) on loopback.
#include "email_check.h"
#include "mail/testing/test_servers.h"
#include "pop3_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrik::mail {
namespace {

using namespace std::chrono_literals;
using testing::Pop3TestServer;
using testing::ServerAccount;

// The account the test servers hold; the wrong-password test reuses its user id.
const ServerAccount kAccount{"ann", "s3cret"};

// The body lines after the blank line look like headers, but the client stops reading once all
// three headers are set, so they never replace them. The lone "." and ".." lines travel
// dot-stuffed in the POP3 reply, so the message does not end at them.
const std::string kFirst = "From: Carol <carol@example.org>\n"
                           "Subject: Minutes\n"
                           "Date: Thu, 5 Mar 2026 09:04:07 +0100\n"
                           "\n"
                           "From: a line of the body, not a header\n"
                           ".\n"
                           "..\n"
                           "Subject: also body\n";
// With no Date: line, reading reaches the message's end mark without a complete header, so this
// message is counted but not listed.
const std::string kWithoutDate = "From: Dave <dave@example.org>\n"
                                 "Subject: No date here\n"
                                 "\n"
                                 "Nothing dated.\n";
// The headers come in another order with an extra line between them; each line is applied on its
// own until all three values are non-empty.
const std::string kThird = "Subject: Tickets\n"
                           "From: Erin <erin@example.org>\n"
                           "X-Mailer: test\n"
                           "Date: Fri, 6 Mar 2026 18:30:00 +0100\n"
                           "\n"
                           "See you.\n";

// One check, with the counts it reported.
struct Checked {
    // The result of one CheckEmail call.
    CheckResult result;
    // Every count that CheckEmail passed to its callback. A check that never gets a STAT reply
    // leaves this empty.
    std::vector<long> counts;
};

Checked Check(const MailSettings &settings, const ConnectionOptions &options = {})
{
    Checked checked;
    checked.result = CheckEmail(settings, options, [&](long count) { checked.counts.push_back(count); });
    return checked;
}

// Only the incoming server is set: loopback, the given port, and TLS when `useTls` is set.
MailSettings settingsFor(std::uint16_t port, const ServerAccount &account, bool useTls = false)
{
    MailSettings settings;
    settings.emailServer = "127.0.0.1";
    settings.emailPort = std::to_string(port);
    settings.emailSsl = useTls;
    settings.emailUserId = account.userId;
    settings.emailPwd = account.password;
    return settings;
}

void expectRow(const EMAILHEADER_STRUCT &row, const char *from, const char *subject, const char *date)
{
    EXPECT_EQ(row.from, from);
    EXPECT_EQ(row.subject, subject);
    EXPECT_EQ(row.date, date);
}

// Three messages are counted but only two are listed, in the server's order, because kWithoutDate
// lacks a Date: line.
TEST(Pop3Client, ListsOnlyMessagesWithAllThreeHeadersInServerOrder)
{
    Pop3TestServer server(kAccount, {kFirst, kWithoutDate, kThird});
    ASSERT_TRUE(server.start()) << server.log();
    const Checked view = Check(settingsFor(server.port(), kAccount));
    EXPECT_EQ(view.result.outcome, CheckOutcome::HaveMail);
    EXPECT_EQ(view.counts, std::vector<long>{3});
    ASSERT_EQ(view.result.headers.size(), 2U) << server.log();
    expectRow(view.result.headers[0], "Carol <carol@example.org>", "Minutes", "Thu, 5 Mar 2026 09:04:07 +0100");
    expectRow(view.result.headers[1], "Erin <erin@example.org>", "Tickets", "Fri, 6 Mar 2026 18:30:00 +0100");
    EXPECT_TRUE(view.result.failure.empty());
}

// "Subject:" with nothing after it sets an empty subject, so that message is never complete. FROM:
// and subject: are not matched at all. Both messages count, but the outcome is NoMail.
TEST(Pop3Client, EmptySubjectsAndOtherCapitalisationAreNotListed)
{
    const std::string emptySubject = "From: f@example.org\nSubject:\nDate: today\n\nbody\n";
    const std::string capitals = "FROM: f@example.org\nsubject: s\nDate: today\n\nbody\n";
    Pop3TestServer server(kAccount, {emptySubject, capitals});
    ASSERT_TRUE(server.start()) << server.log();
    const Checked view = Check(settingsFor(server.port(), kAccount));
    EXPECT_EQ(view.result.outcome, CheckOutcome::NoMail);
    EXPECT_EQ(view.counts, std::vector<long>{2});
    EXPECT_TRUE(view.result.headers.empty());
    EXPECT_TRUE(view.result.failure.empty());
}

// logIn gives no text for a refused PASS, so the failure stays empty. STAT is never sent, so no
// count is reported.
TEST(Pop3Client, WrongPasswordShowsOnlyTheRetrievalFailure)
{
    Pop3TestServer server(kAccount, {kFirst});
    ASSERT_TRUE(server.start()) << server.log();
    const ServerAccount wrong{kAccount.userId, "wrong"};
    const Checked view = Check(settingsFor(server.port(), wrong));
    EXPECT_EQ(view.result.outcome, CheckOutcome::RetrievalFailed);
    EXPECT_TRUE(view.result.headers.empty());
    EXPECT_TRUE(view.counts.empty());
    EXPECT_TRUE(view.result.failure.empty()); // the window shows only the retrieval failure
}

// The relay sits between client and server and records what the client sent. STAT keeps its
// trailing space. The refused "RETR 1 " is retried without the space, and m_retrWithoutSpace keeps
// RETR 2 without it too.
TEST(Pop3Client, CommandsGoOutAsWrittenAndTheStrictServerGetsRetrWithoutTheSpace)
{
    Pop3TestServer server(kAccount, {kFirst, kThird});
    ASSERT_TRUE(server.start()) << server.log();
    testing::RecordingRelay relay(server.port());
    const Checked view = Check(settingsFor(relay.port(), kAccount));
    EXPECT_EQ(view.result.outcome, CheckOutcome::HaveMail);
    EXPECT_EQ(view.result.headers.size(), 2U);
    // dovecot answers "RETR 1 " with "-ERR Noise after message number"; the client then
    // drops the space for the rest of the session.
    EXPECT_EQ(relay.clientBytes(), "USER ann\r\nPASS s3cret\r\nSTAT \r\nRETR 1 \r\nRETR 1\r\nRETR 2\r\nQUIT\r\n");
}

TEST(Pop3Client, UseSslReadsTheMailboxOverTls)
{
    Pop3TestServer server(kAccount, {kFirst, kWithoutDate, kThird}, true);
    ASSERT_TRUE(server.start()) << server.log();
    const MailSettings settings = settingsFor(server.port(), kAccount, true);
    // The second option carries the test server's certificate file, without which the TLS
    // connection is refused, as the second check shows.
    const Checked view = Check(settings, {{}, server.certificateFile()});
    EXPECT_EQ(view.result.outcome, CheckOutcome::HaveMail);
    EXPECT_EQ(view.result.headers.size(), 2U);

    // Without trusting the certificate nothing is sent in the clear: the user is told why.
    const Checked untrusted = Check(settings);
    EXPECT_EQ(untrusted.result.outcome, CheckOutcome::RetrievalFailed);
    EXPECT_TRUE(untrusted.result.failure.starts_with("The secure connection to the mail server failed: "))
        << untrusted.result.failure;
}

// Nothing listens on the free port, so the connection is refused. ECONNREFUSED maps to 10061,
// which has only the default text.
TEST(Pop3Client, RefusedConnectionShowsTheSocketErrorThenTheRetrievalFailure)
{
    const MailSettings settings = settingsFor(testing::FreeLoopbackPort(), kAccount);
    const Checked view = Check(settings);
    EXPECT_EQ(view.result.outcome, CheckOutcome::RetrievalFailed);
    EXPECT_EQ(view.result.failure, "Unknown Socket error occured. (10061)");
}

TEST(Pop3Client, SilentServerIsGivenUpAfterTheReplyLimit)
{
    testing::SilentServer server;
    // The server accepts but never greets. The login must end in TimedOut between 0.9 and 3
    // seconds, so the 1-second value, not the 5-second one, bounds the wait for the greeting.
    CPop3Client client({{5s, 1s}, {}});
    const auto start = std::chrono::steady_clock::now();
    const MailResult loggedIn = client.logIn({"127.0.0.1", server.port(), false}, kAccount.userId, kAccount.password);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(loggedIn.ok);
    EXPECT_EQ(loggedIn.failure, DialogueEndingText(ConnectionEnding::TimedOut));
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 3s);
}

// fitsCommand refuses the password holding CR LF and the 600-character user id, whose USER line
// would pass 511 characters. Both are refused before any connection is opened, with an empty
// failure text.
TEST(Pop3Client, UserIdOrPasswordThatWouldInjectACommandIsNeverSent)
{
    Pop3TestServer server(kAccount, {kFirst});
    ASSERT_TRUE(server.start()) << server.log();
    testing::RecordingRelay relay(server.port());
    CPop3Client client;
    const MailResult injected = client.logIn({"127.0.0.1", relay.port(), false}, "ann", "s3cret\r\nDELE 1");
    EXPECT_FALSE(injected.ok);
    EXPECT_TRUE(injected.failure.empty());
    EXPECT_FALSE(client.logIn({"127.0.0.1", relay.port(), false}, std::string(600, 'a'), "s3cret"));
}

// A lenient POP3 server in this process that answers every command from a script and
// records the commands, to show the command forms that a strict server would refuse.
class LenientPop3Server {
public:
    // ListenOnLoopback fills m_port before the thread starts, so port() is valid as soon as
    // construction ends.
    explicit LenientPop3Server(std::vector<std::string> messages) : m_messages(std::move(messages))
    {
        m_listener = testing::ListenOnLoopback(m_port);
        m_thread = std::thread([this] { serve(); });
    }
    // shutdown wakes an accept that is still waiting when no client came, so the join returns.
    ~LenientPop3Server()
    {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    LenientPop3Server(const LenientPop3Server &) = delete;
    LenientPop3Server &operator=(const LenientPop3Server &) = delete;

    std::uint16_t port() const { return m_port; }
    // Joining first makes m_commands complete after QUIT and keeps it from being read while
    // serve() writes it. The empty thread that replaces it keeps the destructor's join valid.
    std::string commands()
    {
        m_thread.join();
        m_thread = std::thread([] {});
        return m_commands;
    }

private:
    // It serves one client and reads byte by byte until CR LF, so every command is recorded
    // exactly as sent, trailing spaces included.
    void serve()
    {
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        reply(client, "+OK ready\r\n");
        std::string line;
        char byte = 0;
        while (read(client, &byte, 1) == 1) {
            line += byte;
            if (!line.ends_with("\r\n"))
                continue;
            m_commands += line;
            reply(client, answer(line));
            if (line == "QUIT\r\n")
                break;
            line.clear();
        }
        close(client);
    }
    // Every command is accepted, "RETR n " with its space included. Messages go out without
    // dot-stuffing, so they must hold no line that is only a dot. at() throws for a number past
    // the list.
    std::string answer(const std::string &command) const
    {
        if (command.starts_with("STAT"))
            return "+OK " + std::to_string(m_messages.size()) + " 100\r\n";
        if (command.starts_with("RETR ")) {
            const auto number = static_cast<std::size_t>(std::stoul(command.substr(5)));
            return "+OK\r\n" + m_messages.at(number - 1) + ".\r\n";
        }
        return "+OK\r\n";
    }
    // MSG_NOSIGNAL stops a client that has already closed from raising SIGPIPE in the test
    // process.
    static void reply(int client, const std::string &text)
    {
        [[maybe_unused]] const ssize_t sent = send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    std::vector<std::string> m_messages;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::string m_commands;
    std::thread m_thread;
};

// The lenient server accepts "RETR 1 ", so the space is kept for RETR 2. The second message has
// only a Subject: line and is not listed.
TEST(Pop3Client, StatWithTwoMessagesGivesRetrOneThenTwoWithTheSpaceBeforeCrLf)
{
    LenientPop3Server server({"From: a\r\nSubject: b\r\nDate: c\r\n\r\nbody\r\n", "Subject: x\r\n\r\n"});
    const Checked view = Check(settingsFor(server.port(), kAccount));
    EXPECT_EQ(view.result.outcome, CheckOutcome::HaveMail);
    EXPECT_EQ(server.commands(), "USER ann\r\nPASS s3cret\r\nSTAT \r\nRETR 1 \r\nRETR 2 \r\nQUIT\r\n");
    ASSERT_EQ(view.result.headers.size(), 1U);
    expectRow(view.result.headers[0], "a", "b", "c");
}

} // namespace
} // namespace tavrik::mail
