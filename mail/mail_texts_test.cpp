/*
 * Tests the mail texts and the pure helpers by calling them directly with fixed inputs; no test
 * opens a connection. They cover socket error texts and the mapping of errno and resolver codes
 * onto Windows Sockets numbers, Base64 line breaking, and server settings. They also cover the
 * SMTP date line, body transparency and field refusal, POP3 STAT and header parsing, the list
 * texts and the computer name.
 */
#include "base64.h"
#include "email_check.h"
#include "mail/testing/fixed_time.h"
#include "mail_environment.h"
#include "mail_settings.h"
#include "pop3_client.h"
#include "smtp_client.h"
#include "socket_error_text.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <netdb.h>

namespace tavrik::mail {
namespace {

// The texts are compared exactly. A text that ends in a space gets a double space before the
// appended " (n)".
TEST(SocketErrorText, KnownNumbersKeepTheirTrailingSpaceBeforeTheNumber)
{
    EXPECT_EQ(SocketErrorText(10004), "The (blocking) call was canceled through WSACancelBlockingCall.  (10004)");
    EXPECT_EQ(SocketErrorText(10014), "The lpWSAData is not a valid pointer. (10014)");
    EXPECT_EQ(SocketErrorText(10054),
        "The virtual circuit was reset by the remote side. i.e. The client connection probably shutdown. (10054)");
    EXPECT_EQ(SocketErrorText(11004), "Valid name, no data record of requested type.  (11004)");
}

// Numbers without a text of their own, 0 included, get the default text with the number appended.
TEST(SocketErrorText, OtherNumbersGetTheDefaultText)
{
    EXPECT_EQ(SocketErrorText(10061), "Unknown Socket error occured. (10061)");
    EXPECT_EQ(SocketErrorText(0), "Unknown Socket error occured. (0)");
}

// For EAI_SYSTEM the resolver mapping uses its second argument, the errno, so ENETUNREACH gives
// 10051; the other resolver codes ignore it.
TEST(SocketErrorText, SystemErrorsAreNumberedAsWindowsSocketsNumbersThem)
{
    EXPECT_EQ(SocketErrorFromErrno(ECONNREFUSED), 10061);
    EXPECT_EQ(SocketErrorFromErrno(ETIMEDOUT), 10060);
    EXPECT_EQ(SocketErrorFromErrno(ECONNRESET), 10054);
    EXPECT_EQ(SocketErrorFromErrno(EMFILE), 10024);
    EXPECT_EQ(SocketErrorFromResolver(EAI_NONAME, 0), 11001);
    EXPECT_EQ(SocketErrorFromResolver(EAI_AGAIN, 0), 11002);
    EXPECT_EQ(SocketErrorFromResolver(EAI_SYSTEM, ENETUNREACH), 10051);
}

TEST(Base64, EncodesWithPaddingAndBreaksLongOutputEvery76Characters)
{
    EXPECT_EQ(EncodeBase64Lines(""), "");
    EXPECT_EQ(EncodeBase64Lines("f"), "Zg==");
    EXPECT_EQ(EncodeBase64Lines("fo"), "Zm8=");
    EXPECT_EQ(EncodeBase64Lines("foo"), "Zm9v");
    EXPECT_EQ(EncodeBase64Lines("\xff\xfe\xfd"), "//79");
    // 57 bytes make exactly 76 characters: one line, no break at the very end.
    const std::string fitsOneLine = EncodeBase64Lines(std::string(57, 'a'));
    EXPECT_EQ(fitsOneLine.size(), 76U);
    EXPECT_EQ(fitsOneLine.find("\r\n"), std::string::npos);
    const std::string twoLines = EncodeBase64Lines(std::string(58, 'a'));
    EXPECT_EQ(twoLines.find("\r\n"), 76U);
    EXPECT_EQ(twoLines.substr(78), "YQ==");
}

// The empty emailPort falls back to 110, the empty smtpServer takes emailServer's host, and each
// TLS flag is copied from its own setting.
TEST(MailSettings, PortsFallBackToTheProtocolDefaultsAndTheOutgoingServerToTheIncomingOne)
{
    MailSettings settings;
    settings.emailServer = "pop.example.org";
    settings.emailPort = "";
    settings.smtpPort = "2525";
    settings.smtpSsl = true;
    const ServerAddress incoming = IncomingServer(settings);
    EXPECT_EQ(incoming.host, "pop.example.org");
    EXPECT_EQ(incoming.port, 110);
    EXPECT_FALSE(incoming.useTls);
    const ServerAddress outgoing = OutgoingServer(settings);
    EXPECT_EQ(outgoing.host, "pop.example.org");
    EXPECT_EQ(outgoing.port, 2525);
    EXPECT_TRUE(outgoing.useTls);
    settings.smtpServer = "smtp.example.org";
    EXPECT_EQ(OutgoingServer(settings).host, "smtp.example.org");

    // "0" and "65536" are out of range, "25a" has trailing text, and "-1" and " 25" do not parse
    // at all.
    for (const char *bad : {"0", "65536", "25a", "-1", " 25"})
        EXPECT_EQ(PortFromText(bad, 25), 25) << bad;
    EXPECT_EQ(PortFromText("65535", 25), 65535);
}

TEST(SmtpTexts, DateLineUsesTwoDigitFieldsAndA24HourClock)
{
    std::tm time = testing::FixedLocalTime();
    EXPECT_EQ(DateHeaderLine(time), "Date: 03/05/26 09:04:07\r\n");
    // tm_year counts from 1900, so 100 prints as "00". Hour 23 shows the 24-hour clock.
    time.tm_year = 100;
    time.tm_hour = 23;
    EXPECT_EQ(DateHeaderLine(time), "Date: 03/05/00 23:04:07\r\n");
}

TEST(SmtpTexts, BodyLinesThatBeginWithADotGetAnotherAndLineEndsBecomeCrLf)
{
    // Every line that begins with a dot gets a second one, and bare LF or bare CR become CR LF. A
    // dot elsewhere, as in "last.", is left alone.
    EXPECT_EQ(TransparentBody("one\r\n.\r\ntwo"), "one\r\n..\r\ntwo");
    EXPECT_EQ(TransparentBody(".first\n.\nlast."), "..first\r\n..\r\nlast.");
    EXPECT_EQ(TransparentBody("a\rb\r\n\r\n.x"), "a\r\nb\r\n\r\n..x");
    EXPECT_EQ(TransparentBody(""), "");
}

TEST(SmtpTexts, FieldsThatWouldBreakOrOverrunTheirLinesAreRefused)
{
    const SmtpMessage good{"to@example.org", "from@example.org", "Hello", "body\r\n.\r\n"};
    EXPECT_EQ(FindRefusedField(good), RefusedField::None);

    // `name` labels the failing case in the test output.
    struct Case {
        const char *name;
        SmtpMessage message;
        RefusedField expected;
    };
    // "MAIL FROM:<" + from + ">\r\n" is the longest line built from the from text: 14
    // characters around it; "RCPT TO:<...>\r\n" takes 12 around the send-to text.
    const Case cases[] = {
        {"send-to with LF", {"a@b\nDATA", "f@x", "s", ""}, RefusedField::SendTo},
        {"send-to with CR", {"a@b\r", "f@x", "s", ""}, RefusedField::SendTo},
        {"send-to one too long", {std::string(500, 't'), "f@x", "s", ""}, RefusedField::SendTo},
        {"from with CR LF", {"a@b", "f@x>\r\nRCPT TO:<evil@x", "s", ""}, RefusedField::From},
        {"from one too long", {"a@b", std::string(498, 'f'), "s", ""}, RefusedField::From},
        {"subject with LF", {"a@b", "f@x", "Hi\nBcc: evil@x", ""}, RefusedField::Subject},
        {"subject one too long", {"a@b", "f@x", std::string(502, 's'), ""}, RefusedField::Subject},
    };
    // Each case must be refused for exactly the field it breaks. The line-break cases would
    // otherwise inject DATA, RCPT or Bcc lines.
    for (const Case &entry : cases)
        EXPECT_EQ(FindRefusedField(entry.message), entry.expected) << entry.name;

    // Worked limits: 499 + 12 and 497 + 14 both make 511-character envelope lines and are
    // accepted, while one more character is refused. The subject allows 501 characters.
    EXPECT_EQ(FindRefusedField({std::string(499, 't'), "f@x", "s", ""}), RefusedField::None);
    EXPECT_EQ(FindRefusedField({"a@b", std::string(497, 'f'), "s", ""}), RefusedField::None);
    EXPECT_EQ(FindRefusedField({"a@b", "f@x", std::string(501, 's'), ""}), RefusedField::None);
    EXPECT_EQ(RefusalText(RefusedField::Subject),
        "The email was not sent because its subject is too long for the mail server or holds a line break.");
}

TEST(Pop3Texts, MessageCountIsTheFirstWordAfterTheStatus)
{
    // The count is the word after the first four characters. "+OK" is too short, "-ERR ..." yields
    // an empty word and "many" is not a number, so each gives 0. "17\r\n" parses as 17 because
    // strtol stops at the CR.
    EXPECT_EQ(MessageCountFromStat("+OK 2 320\r\n"), 2);
    EXPECT_EQ(MessageCountFromStat("+OK 17\r\n"), 17);
    EXPECT_EQ(MessageCountFromStat("+OK"), 0);
    EXPECT_EQ(MessageCountFromStat("-ERR not logged in\r\n"), 0);
    EXPECT_EQ(MessageCountFromStat("+OK many 320\r\n"), 0);
}

TEST(Pop3Texts, HeaderLinesAreMatchedCaseSensitivelyAndLaterOnesReplaceEarlierOnes)
{
    // Leading spaces and tabs are trimmed and the CR LF is cut. SUBJECT, date and X-From fail the
    // case-sensitive prefix match at the start of the line.
    EMAILHEADER_STRUCT header;
    ApplyHeaderLine("From:   Ann <ann@example.org>\r\n", header);
    ApplyHeaderLine("Subject:\tLunch\r\n", header);
    ApplyHeaderLine("SUBJECT: ignored\r\n", header);
    ApplyHeaderLine("date: ignored\r\n", header);
    ApplyHeaderLine("X-From: ignored\r\n", header);
    EXPECT_EQ(header.from, "Ann <ann@example.org>");
    EXPECT_EQ(header.subject, "Lunch");
    EXPECT_EQ(header.date, "");
    ApplyHeaderLine("From: Bob\r\n", header);
    ApplyHeaderLine("Date: Thu, 5 Mar 2026 09:04:07 +0100\r\n", header);
    EXPECT_EQ(header.from, "Bob");
    EXPECT_EQ(header.date, "Thu, 5 Mar 2026 09:04:07 +0100");
}

TEST(EmailListTexts, CountAndFailureTexts)
{
    // The failure text keeps its double spaces exactly.
    EXPECT_EQ(MessageCountText(3), "You have 3 messages");
    EXPECT_EQ(RetrievalFailureText(),
        "Tavrik failed to retrieve your email.  Perhaps your settings need to be changed "
        "in the File..Preferences window.  (Look in the Program tab).");
}

TEST(MailEnvironment, ComputerNameIsTheFirstLabelOfTheHostNameCutTo15Characters)
{
    // The name is the part before the first dot, cut to 15 characters, with an empty host giving
    // "localhost". The real host is checked only for length.
    EXPECT_EQ(ComputerNameFromHostName("workstation.example.org"), "workstation");
    EXPECT_EQ(ComputerNameFromHostName("a-very-long-host-name"), "a-very-long-hos");
    EXPECT_EQ(ComputerNameFromHostName(""), "localhost");
    EXPECT_LE(SystemMailEnvironment().computerName().size(), 15U);
}

} // namespace
} // namespace tavrik::mail
