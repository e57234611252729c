// CSmtpClient against a real SMTP server (aiosmtpd) on loopback that records every byte.
#include "base64.h"
#include "mail/testing/fixed_time.h"
#include "mail/testing/test_servers.h"
#include "smtp_client.h"

#include <gtest/gtest.h>

namespace tavrik::mail {
namespace {

using namespace std::chrono_literals;
using testing::ServerAccount;
using testing::SmtpTestServer;

// A fixed clock and computer name make the session byte-exact: "HELO TAVRIKTEST" and the Date line
// in kMessageLines come from here.
class FixedEnvironment final : public MailEnvironment {
public:
    std::tm localTime() const override { return testing::FixedLocalTime(); }
    std::string computerName() const override { return "TAVRIKTEST"; }
};

const ServerAccount kAccount{"ann@example.org", "s3cret pass"};
// The body holds a line that is only a dot and a line that starts with one; both must be doubled,
// or the lone dot would end DATA early.
const SmtpMessage kMessage{"bob@example.org", "ann@example.org", "Lunch", "Hello Bob,\r\n.\r\n.hidden\r\nAnn"};

// recorded() holds only what the client sent, so the expected log-in is HELO, AUTH LOGIN and the
// two base64 lines, without server replies.
std::string logInLines(const ServerAccount &account)
{
    return "HELO TAVRIKTEST\r\nAUTH LOGIN\r\n" + EncodeBase64Lines(account.userId) + "\r\n" +
        EncodeBase64Lines(account.password) + "\r\n";
}

// The Date line is FixedLocalTime formatted by DateHeaderLine; the body shows the doubled dots and
// ends in an empty line, from send's extra CR LF before "." CR LF.
const std::string kMessageLines = "MAIL FROM:<ann@example.org>\r\n"
                                  "RCPT TO:<bob@example.org>\r\n"
                                  "DATA\r\n"
                                  "Date: 03/05/26 09:04:07\r\n"
                                  "From: ann@example.org\r\n"
                                  "To: bob@example.org\r\n"
                                  "Subject:Lunch\r\n"
                                  "\r\n"
                                  "Hello Bob,\r\n..\r\n..hidden\r\nAnn\r\n"
                                  "\r\n.\r\n";

class SmtpClientTest : public ::testing::Test {
protected:
    // A loopback address for the test server; TLS only when a test asks for it.
    ServerAddress serverAt(const SmtpTestServer &server, bool useTls = false) const
    {
        return {"127.0.0.1", server.port(), useTls};
    }

    FixedEnvironment environment;
};

TEST_F(SmtpClientTest, SendsTheExactSessionAndTheServerGetsTheBodyUnchanged)
{
    SmtpTestServer server(kAccount, false);
    ASSERT_TRUE(server.start()) << server.log();
    {
        // The client lives in its own block, so it is destroyed before the server's record is
        // checked.
        CSmtpClient client(environment);
        ASSERT_TRUE(client.connect(serverAt(server), kAccount.userId, kAccount.password));
        EXPECT_TRUE(client.isAuthenticated());
        EXPECT_TRUE(client.send(kMessage).ok);
        client.disconnect();
        EXPECT_FALSE(client.isConnected());
    }
    // Compares the whole byte stream: log-in, stuffed message and QUIT, nothing more.
    EXPECT_EQ(server.recorded(), logInLines(kAccount) + kMessageLines + "QUIT\r\n");
    const std::vector<std::string> messages = server.messages();
    ASSERT_EQ(messages.size(), 1U);
    // The stored message has the body as given, without the doubled dots, followed by the CR LF
    // the client added.
    EXPECT_NE(messages[0].find("\r\n\r\nHello Bob,\r\n.\r\n.hidden\r\nAnn\r\n"), std::string::npos) << messages[0];
}

TEST_F(SmtpClientTest, SendMailUsesTheOutgoingServerSettingsAndChecksFieldsBeforeConnecting)
{
    SmtpTestServer server(kAccount, true);
    ASSERT_TRUE(server.start()) << server.log();
    MailSettings settings;
    // This name cannot resolve, so success proves SendMail used the smtp fields instead.
    settings.emailServer = "pop.invalid";
    settings.smtpServer = "localhost";
    settings.smtpPort = std::to_string(server.port());
    settings.smtpSsl = true;
    settings.emailUserId = kAccount.userId;
    settings.emailPwd = kAccount.password;
    // Default limits, and trust in the test server's own certificate file.
    const ConnectionOptions trustingTheServer{{}, server.certificateFile()};
    EXPECT_TRUE(SendMail(settings, kMessage, environment, trustingTheServer).ok);
    EXPECT_EQ(server.recorded(), logInLines(kAccount) + kMessageLines + "QUIT\r\n");

    SmtpMessage injected = kMessage;
    // The CR LF would slip a Bcc header into the message if it were sent.
    injected.subject = "Hi\r\nBcc: eve@example.org";
    const MailResult refused = SendMail(settings, injected, environment, trustingTheServer);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.failure, RefusalText(RefusedField::Subject));
    // An unchanged record shows that the refused message opened no connection at all; even HELO
    // would have shown up.
    EXPECT_EQ(server.recorded(), logInLines(kAccount) + kMessageLines + "QUIT\r\n");
}

TEST_F(SmtpClientTest, RefusedPasswordGetsQuitAndNoMailIsSent)
{
    SmtpTestServer server(kAccount, false);
    ASSERT_TRUE(server.start()) << server.log();
    const ServerAccount wrong{kAccount.userId, "wrong"};
    CSmtpClient client(environment);
    const MailResult connected = client.connect(serverAt(server), wrong.userId, wrong.password);
    EXPECT_FALSE(connected.ok);
    EXPECT_TRUE(connected.failure.empty()); // a refused log-in is not reported
    EXPECT_FALSE(client.isAuthenticated());
    // The refused log-in already sent QUIT and cleared the connection, so the following send
    // cannot reach the server.
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.send(kMessage).ok);
    // QUIT follows the wrong password's line directly; no MAIL FROM is ever sent.
    EXPECT_EQ(server.recorded(), logInLines(wrong) + "QUIT\r\n");
}

TEST_F(SmtpClientTest, EmptyUserIdStillLogsInWithTwoEmptyLinesAndNoUserIdSkipsTheLogIn)
{
    // This server accepts an empty user id and an empty password.
    SmtpTestServer server({"", ""}, false);
    ASSERT_TRUE(server.start()) << server.log();
    {
        CSmtpClient client(environment);
        // std::string() is an engaged but empty user id, so AUTH LOGIN runs and both base64 lines
        // are empty.
        EXPECT_TRUE(client.connect(serverAt(server), std::string(), ""));
        EXPECT_TRUE(client.isAuthenticated());
        client.disconnect();
    }
    EXPECT_EQ(server.recorded(), "HELO TAVRIKTEST\r\nAUTH LOGIN\r\n\r\n\r\nQUIT\r\n");
    {
        CSmtpClient client(environment);
        // nullopt skips the log-in entirely; "unused" is never sent, yet the server still takes
        // the message.
        EXPECT_TRUE(client.connect(serverAt(server), std::nullopt, "unused"));
        EXPECT_FALSE(client.isAuthenticated());
        EXPECT_TRUE(client.send(kMessage).ok);
        client.disconnect();
    }
    // recorded() keeps both sessions, in the order they ran.
    EXPECT_EQ(server.recorded(),
        "HELO TAVRIKTEST\r\nAUTH LOGIN\r\n\r\n\r\nQUIT\r\n"
        "HELO TAVRIKTEST\r\n" +
            kMessageLines + "QUIT\r\n");
}

TEST_F(SmtpClientTest, FieldThatWouldInjectACommandIsRefusedBeforeAnythingIsSent)
{
    SmtpTestServer server(kAccount, false);
    ASSERT_TRUE(server.start()) << server.log();
    CSmtpClient client(environment);
    ASSERT_TRUE(client.connect(serverAt(server), kAccount.userId, kAccount.password));
    SmtpMessage injected = kMessage;
    // Sent as is, this would close MAIL FROM and start a second RCPT TO; the CR LF gets it
    // refused.
    injected.from = "ann@example.org>\r\nRCPT TO:<eve@example.org";
    const MailResult refused = client.send(injected);
    client.disconnect();
    // Only the log-in and disconnect's QUIT reach the server, nothing of the message.
    EXPECT_EQ(server.recorded(), logInLines(kAccount) + "QUIT\r\n");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.failure, RefusalText(RefusedField::From));
    // The refusal text must never echo the password.
    EXPECT_EQ(refused.failure.find(kAccount.password), std::string::npos);
}

TEST_F(SmtpClientTest, UseSslSpeaksTlsToATrustedCertificateForTheServerName)
{
    SmtpTestServer server(kAccount, true);
    ASSERT_TRUE(server.start()) << server.log();
    // An IP address and a host name are both tried; the certificate must be accepted for each.
    for (const char *host : {"127.0.0.1", "localhost"}) {
        CSmtpClient client(environment, {{}, server.certificateFile()});
        ASSERT_TRUE(client.connect({host, server.port(), true}, kAccount.userId, kAccount.password)) << host;
        EXPECT_TRUE(client.send(kMessage).ok);
        client.disconnect();
    }
    const std::string session = logInLines(kAccount) + kMessageLines + "QUIT\r\n";
    // Two identical full sessions, one per host.
    EXPECT_EQ(server.recorded(), session + session);
    EXPECT_EQ(server.messages().size(), 2U);
}

TEST_F(SmtpClientTest, UseSslRefusesAnUntrustedCertificateOrOneForAnotherName)
{
    SmtpTestServer server(kAccount, true, "DNS:mail.example.org");
    ASSERT_TRUE(server.start()) << server.log();
    {
        // No certificate file is given, so the self-signed certificate is not trusted.
        CSmtpClient untrusted(environment);
        EXPECT_FALSE(untrusted.connect(serverAt(server, true), kAccount.userId, kAccount.password));
    }
    {
        // Trusted this time, but issued for another name.
        CSmtpClient otherName(environment, {{}, server.certificateFile()});
        EXPECT_FALSE(otherName.connect(serverAt(server, true), kAccount.userId, kAccount.password));
    }
    {
        // Plain text to a TLS server must fail; two-second limits keep the attempt short.
        CSmtpClient plainToTls(environment, {{2s, 2s}, {}});
        EXPECT_FALSE(plainToTls.connect(serverAt(server, false), kAccount.userId, kAccount.password));
    }
    // None of the three attempts got as far as HELO, so nothing is recorded.
    EXPECT_EQ(server.recorded(), "");
}

TEST_F(SmtpClientTest, RefusedConnectionShowsNoMessage)
{
    CSmtpClient client(environment);
    // A free port with no listener refuses the connection, which connect reports with an empty
    // text.
    const MailResult connected =
        client.connect({"127.0.0.1", testing::FreeLoopbackPort(), false}, kAccount.userId, "x");
    EXPECT_FALSE(connected.ok);
    EXPECT_TRUE(connected.failure.empty());
    // send fails, and disconnect is a no-op on a client that never connected.
    EXPECT_FALSE(client.send(kMessage).ok);
    client.disconnect();
}

TEST_F(SmtpClientTest, SilentServerIsGivenUpAfterTheReplyLimit)
{
    testing::SilentServer server;
    // The wait ends after about the one-second limit, well before the five-second one.
    CSmtpClient client(environment, {{5s, 1s}, {}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.connect({"127.0.0.1", server.port(), false}, kAccount.userId, kAccount.password));
    const auto waited = std::chrono::steady_clock::now() - start;
    // 100 ms below the limit allows for timer granularity.
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 3s);
    EXPECT_FALSE(client.isConnected());
    const MailResult sent = client.send(kMessage);
    EXPECT_FALSE(sent.ok);
    // The timeout is kept after connect fails, so a later send reports it through failed().
    EXPECT_EQ(sent.failure, DialogueEndingText(ConnectionEnding::TimedOut));
}

TEST_F(SmtpClientTest, SilentServerIsGivenUpWithinTheDefaultLimit)
{
    testing::SilentServer server;
    CSmtpClient client(environment);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.connect({"127.0.0.1", server.port(), false}, kAccount.userId, kAccount.password));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Bounds are the default reply limit, with 100 ms of slack below and 3 s above.
    EXPECT_GE(waited, ConnectionLimits{}.reply - 100ms);
    EXPECT_LT(waited, ConnectionLimits{}.reply + 3s);
}

} // namespace
} // namespace tavrik::mail
