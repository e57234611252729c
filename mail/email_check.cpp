/*
 * Runs one POP3 mail check and builds the texts that report it. CheckEmail logs in, installs a
 * local owner that passes the server's message count to the caller, reads the headers and quits.
 * The outcome stays RetrievalFailed only when the login fails.
 */
#include "email_check.h"

#include "platform/counted_translation.h"
#include "platform/message_boxes.h"
#include "platform/translation.h"

#include <vector>

namespace tavrik::mail {
namespace {

// Holds the callback by reference, so it must not outlive the std::function given to CheckEmail.
// An empty callback leaves the count unreported.
class CountTo final : public Pop3Owner {
public:
    explicit CountTo(const std::function<void(long)> &count) : m_count(count) { }
    void messageCountKnown(long count) override
    {
        if (m_count)
            m_count(count);
    }

private:
    const std::function<void(long)> &m_count;
};

} // namespace

std::string MessageCountText(long count)
{
    // A plain name as the count: lupdate does not see a text with forms behind a cast.
    const auto messages = static_cast<int>(count);
    return platform::Translate("mail", "You have %n messages", nullptr, messages);
}

std::string RetrievalFailureText()
{
    return platform::FillIn(platform::Translate("mail",
                                "%1 failed to retrieve your email.  Perhaps your settings need to be changed in the "
                                "File..Preferences window.  (Look in the Program tab)."),
        {platform::kProductName});
}

CheckResult CheckEmail(
    const MailSettings &settings, const ConnectionOptions &options, const std::function<void(long)> &messageCount)
{
    CheckResult result;
    CPop3Client receiver(options);
    const MailResult loggedIn = receiver.logIn(IncomingServer(settings), settings.emailUserId, settings.emailPwd);
    // A failed login returns without quit and keeps the default RetrievalFailed outcome.
    if (!loggedIn) {
        result.failure = loggedIn.failure;
        return result;
    }
    CountTo countTo(messageCount);
    receiver.setOwner(&countTo);
    const MailResult read = receiver.readHeaders(result.headers);
    // A read failure is kept as text, but the outcome still follows the headers read (NoMail or
    // HaveMail), never RetrievalFailed.
    result.failure = read.failure;
    receiver.quit();
    result.outcome = result.headers.empty() ? CheckOutcome::NoMail : CheckOutcome::HaveMail;
    return result;
}

} // namespace tavrik::mail
