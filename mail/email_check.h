// One check for mail as the email list window runs it: log in, read the headers, quit.
// It blocks until done and shows nothing, so the window runs it on a thread of its own
// and tells the user the outcome.
#pragma once

#include "mail_connection.h"
#include "mail_settings.h"
#include "platform/translation.h"
#include "pop3_client.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::mail {

enum class CheckOutcome { RetrievalFailed, NoMail, HaveMail };

struct [[nodiscard]] CheckResult {
    CheckOutcome outcome = CheckOutcome::RetrievalFailed;
    // The messages listed, in server order.
    std::vector<EMAILHEADER_STRUCT> headers;
    // Shown before anything else when not empty: why the server could not be reached,
    // or that a limit ended the dialogue.
    std::string failure;
};

std::string MessageCountText(long count);
std::string RetrievalFailureText();
inline constexpr std::string_view kNoMailText = TAVRIK_TRANSLATABLE("mail", "You do not have mail.");

// Runs one check against the incoming server of `settings`. `messageCount` is called
// with the count of the STAT reply, on the calling thread, before the headers are read.
CheckResult CheckEmail(
    const MailSettings &settings, const ConnectionOptions &options, const std::function<void(long)> &messageCount);

} // namespace tavrik::mail
