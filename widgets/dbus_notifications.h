// Desktop notifications through the freedesktop notification service on the session
// bus (org.freedesktop.Notifications), which every desktop with notifications provides.
#pragma once

#include "platform/desktop_notifications.h"

namespace tavrik::widgets {

class DBusNotifications final : public platform::DesktopNotifications {
public:
    bool notify(const std::string &summary, const std::string &body) override;
};

} // namespace tavrik::widgets
