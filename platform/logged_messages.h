// What the user is told, also written to the activity log: the boxes and notifications of
// the program pass through these on their way to the real ones, which app/ chooses.
#pragma once

#include "platform/activity_log.h"
#include "platform/desktop_notifications.h"
#include "platform/message_boxes.h"

namespace tavrik::platform {

// Errors and warnings are logged; other boxes only in a verbose log.
class LoggedMessageBoxes final : public MessageBoxes {
public:
    LoggedMessageBoxes(MessageBoxes &shown, ActivityLog &log) : m_shown(shown), m_log(log) { }
    MessageAnswer show(
        std::string_view caption, std::string_view text, MessageIcon icon, MessageButtons buttons) override;

private:
    MessageBoxes &m_shown;
    ActivityLog &m_log;
};

// Every notification is logged, with whether a notification service showed it.
class LoggedNotifications final : public DesktopNotifications {
public:
    LoggedNotifications(DesktopNotifications &shown, ActivityLog &log) : m_shown(shown), m_log(log) { }
    bool notify(const std::string &summary, const std::string &body) override;

private:
    DesktopNotifications &m_shown;
    ActivityLog &m_log;
};

} // namespace tavrik::platform
