#include "email_check.h"

#include <vector>

namespace tavrik::mail {
namespace {

class CountToView final : public Pop3Owner {
public:
    explicit CountToView(EmailListView &view) : m_view(view) { }
    void messageCountKnown(long count) override { m_view.showMessageCount(count); }

private:
    EmailListView &m_view;
};

} // namespace

std::string MessageCountText(long count)
{
    return "You have " + std::to_string(count) + " messages";
}

std::string RetrievalFailureText()
{
    return std::string(platform::kProductName) +
        " failed to retrieve your email.  Perhaps your settings need to be changed in the File..Preferences "
        "window.  (Look in the Program tab).";
}

CheckOutcome CheckEmail(const MailSettings &settings, platform::MessageBoxes &messageBoxes,
    const ConnectionOptions &options, EmailListView &view)
{
    CPop3Client receiver(messageBoxes, options);
    if (!receiver.logIn(IncomingServer(settings), settings.emailUserId, settings.emailPwd)) {
        messageBoxes.show(
            platform::kProductName, RetrievalFailureText(), platform::MessageIcon::Error, platform::MessageButtons::Ok);
        return CheckOutcome::RetrievalFailed;
    }
    CountToView countToView(view);
    receiver.setOwner(&countToView);
    std::vector<EMAILHEADER_STRUCT> headers;
    receiver.readHeaders(headers);
    std::size_t rows = 0;
    for (const EMAILHEADER_STRUCT &header : headers) {
        if (!view.addRow(header))
            break;
        ++rows;
    }
    receiver.quit();
    if (rows > 0)
        return CheckOutcome::HaveMail;
    messageBoxes.show(platform::kProductName, "You do not have mail.", platform::MessageIcon::Information,
        platform::MessageButtons::Ok);
    return CheckOutcome::NoMail;
}

} // namespace tavrik::mail
