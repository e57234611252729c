// Top-level windows of the desktop: what the engine needs to find a window by its title,
// to know which window has the focus and to bring one to the front.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrik::platform {

// A top-level window of the window system; 0 is no window.
using WindowId = uint64_t;

class WindowServices {
public:
    virtual ~WindowServices() = default;
    // The top-level windows in the system's order: the topmost first.
    [[nodiscard]] virtual std::vector<WindowId> topLevelWindows() = 0;
    // The window's title in UTF-8; empty when it has none or no longer exists.
    [[nodiscard]] virtual std::string windowTitle(WindowId window) = 0;
    // The window that has the keyboard focus, or 0.
    [[nodiscard]] virtual WindowId foregroundWindow() = 0;
    // Brings the window to the front and gives it the focus; false when it cannot.
    virtual bool activate(WindowId window) = 0;
    // The process that owns the window, as far as the system says; 0 when unknown.
    [[nodiscard]] virtual int64_t windowProcess(WindowId /*window*/) { return 0; }
};

} // namespace tavrik::platform
