// The player's devices on an X display: XTEST input and the display's keyboard, on a
// connection of the player's own.
#pragma once

#include "platform/x11/x11_connection.h"
#include "player_devices.h"

namespace tavrik::platform::x11 {
class X11Keyboard;
}

namespace tavrik::hooks {

class X11InputSink;

class X11PlayerDevices final : public PlayerDevices {
public:
    // Null when the display cannot be opened or has no XTEST or keyboard extension.
    static std::unique_ptr<X11PlayerDevices> open();
    ~X11PlayerDevices() override;

    [[nodiscard]] InputSink &sink() override;
    [[nodiscard]] platform::x11::KeyboardAccess &keyboard() override;
    [[nodiscard]] std::unique_ptr<platform::WindowServices> windows() override;
    void bell() override;

private:
    X11PlayerDevices(platform::x11::DisplayPtr display, std::unique_ptr<platform::x11::X11Keyboard> keyboard);

    platform::x11::DisplayPtr m_display;
    std::unique_ptr<platform::x11::X11Keyboard> m_keyboard;
    std::unique_ptr<X11InputSink> m_sink;
};

} // namespace tavrik::hooks
