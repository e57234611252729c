// What the player plays through on one window system: the input sink, the keyboard it
// types on, the windows an Activate looks for, and the bell.
#pragma once

#include "input_sink.h"
#include "platform/window_services.h"
#include "platform/x11/keyboard_access.h"

#include <memory>

namespace tavrik::hooks {

class PlayerDevices {
public:
    virtual ~PlayerDevices() = default;
    [[nodiscard]] virtual InputSink &sink() = 0;
    [[nodiscard]] virtual platform::x11::KeyboardAccess &keyboard() = 0;
    // The desktop's windows for one Activate; null when they cannot be listed.
    [[nodiscard]] virtual std::unique_ptr<platform::WindowServices> windows() = 0;
    virtual void bell() = 0;
};

// The devices of the input back end (TK_INPUT_...); null when it cannot be reached.
std::unique_ptr<PlayerDevices> OpenPlayerDevices(int backend);

} // namespace tavrik::hooks
