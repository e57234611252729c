// The message that the user may ask never to see again. The choice is kept per message
// under an integer key of the profile section "Settings": 1 (or absent) shows it, 0 not.
#pragma once

#include "desktop_notifications.h"
#include "settings_backend.h"

#include <string_view>

namespace tavrik::platform {

class DoNotShowAgainBox {
public:
    virtual ~DoNotShowAgainBox() = default;
    // Shows the message with the box "&Do not show me this message again."; true when it
    // was closed with OK, `doNotShowAgain` then holding the box's state.
    virtual bool show(std::string_view caption, std::string_view text, bool &doNotShowAgain) = 0;
};

// Shows the message unless its key is 0; after OK the key records the user's choice.
// True when the message was shown.
bool ShowUnlessSuppressed(DoNotShowAgainBox &box, SettingsBackend &profile, std::string_view key,
    std::string_view caption, std::string_view text);

enum class OnceNotification {
    Shown, // shown now; the key is 0 from now on
    ShownBefore, // the key is 0: nothing was done
    NoService, // the desktop has no notification service; the key is left as it was
};

// A notification that the user sees once, not at every start: like a message that the
// user asked never to see again, under the same kind of key.
OnceNotification NotifyOnce(DesktopNotifications &notifications, SettingsBackend &profile, std::string_view key,
    const std::string &summary, const std::string &body);

} // namespace tavrik::platform
