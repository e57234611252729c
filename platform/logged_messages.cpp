/*
 * Logs each box and notification, then hands it unchanged to the wrapped one and returns that
 * one's answer.
 */
#include "logged_messages.h"

#include <string>

namespace tavrik::platform {

MessageAnswer LoggedMessageBoxes::show(
    std::string_view caption, std::string_view text, MessageIcon icon, MessageButtons buttons)
{
    const std::string entry = std::string(caption) + ": " + std::string(text);
    // Errors and warnings go to note and are always logged; other icons go to detail.
    if (icon == MessageIcon::Error || icon == MessageIcon::Warning)
        m_log.note((icon == MessageIcon::Error ? "error box " : "warning box ") + entry);
    else
        m_log.detail("message box " + entry);
    return m_shown.show(caption, text, icon, buttons);
}

bool LoggedNotifications::notify(const std::string &summary, const std::string &body)
{
    // The notification is shown first, so the log line can say whether a service showed it.
    const bool shown = m_shown.notify(summary, body);
    m_log.note((shown ? "notification " : "notification (no notification service) ") + summary + ": " + body);
    return shown;
}

} // namespace tavrik::platform
