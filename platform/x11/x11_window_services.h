// Window services over EWMH: the window manager's client list, titles from _NET_WM_NAME
// (UTF-8) or WM_NAME, the active window, and activation by the _NET_ACTIVE_WINDOW
// message. Without a window manager the children of the root window and the input
// focus stand in, and activation raises the window and sets the focus directly.
#pragma once

#include "platform/window_services.h"
#include "x11_connection.h"

namespace tavrik::platform::x11 {

class X11WindowServices final : public WindowServices {
public:
    // Uses `display` (not owned); every call must come from the thread that uses it.
    explicit X11WindowServices(Display *display);

    [[nodiscard]] std::vector<WindowId> topLevelWindows() override;
    [[nodiscard]] std::string windowTitle(WindowId window) override;
    [[nodiscard]] WindowId foregroundWindow() override;
    bool activate(WindowId window) override;
    // From _NET_WM_PID.
    [[nodiscard]] int64_t windowProcess(WindowId window) override;

    // True when an EWMH window manager runs on the display.
    [[nodiscard]] bool hasWindowManager();

private:
    Display *m_display;
};

} // namespace tavrik::platform::x11
