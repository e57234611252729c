// Notifications of the desktop: the small messages a desktop shows in a corner, for news
// that must reach the user while no window of the program is there to show it.
#pragma once

#include <string>

namespace tavrik::platform {

class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    // Shows a notification. False when the desktop has no notification service (the
    // caller then says it another way).
    virtual bool notify(const std::string &summary, const std::string &body) = 0;
};

} // namespace tavrik::platform
