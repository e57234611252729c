// Identifiers of the email list window; `Dialog` is the window's own.
#pragma once

namespace tavrik::mail::Id::EmailList {

constexpr int Dialog = 230, List = 1059, Count = 1257, MailProgram = 1255, CheckAgain = 1084;

} // namespace tavrik::mail::Id::EmailList
