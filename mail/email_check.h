// One check for mail as the email list window runs it: log in, list the headers, quit,
// and tell the user the outcome.
#pragma once

#include "mail_connection.h"
#include "mail_settings.h"
#include "platform/message_boxes.h"
#include "pop3_client.h"

#include <string>

namespace tavrik::mail {

// What the window shows while and after the check runs.
class EmailListView {
public:
    virtual ~EmailListView() = default;
    virtual void showMessageCount(long count) = 0;
    // False when the window can take no more rows (it was closed meanwhile).
    virtual bool addRow(const EMAILHEADER_STRUCT &header) = 0;
};

enum class CheckOutcome { RetrievalFailed, NoMail, HaveMail };

std::string MessageCountText(long count);
std::string RetrievalFailureText();

// Runs one check against the incoming server of `settings`. A failed log-in shows the
// retrieval-failure box; no listed message shows "You do not have mail.".
CheckOutcome CheckEmail(const MailSettings &settings, platform::MessageBoxes &messageBoxes,
    const ConnectionOptions &options, EmailListView &view);

} // namespace tavrik::mail
