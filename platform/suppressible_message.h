// The message that the user may ask never to see again. The choice is kept per message
// under an integer key of the profile section "Settings": 1 (or absent) shows it, 0 not.
#pragma once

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

} // namespace tavrik::platform
