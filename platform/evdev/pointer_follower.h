// The pointer's place on the screen from the kernel's mouse events. The kernel knows no
// screen: a mouse reports relative motion, which is summed from the screen's centre and
// kept on the screen; a device with absolute axes (a tablet, a virtual machine's pointer)
// reports positions in its own range, scaled onto the screen. A position counts when the
// device closes its frame (SYN_REPORT), so a diagonal move is one move.
#pragma once

#include "device_streams.h"

#include <cstdint>
#include <optional>

namespace tavrik::platform::evdev {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct PointerPosition {
    int x = 0;
    int y = 0;
    bool operator==(const PointerPosition &) const = default;
};

class PointerFollower {
public:
    explicit PointerFollower(ScreenSize screen);
    // An EV_REL or EV_ABS event of `device`.
    void motion(const DeviceInfo &device, const input_event &event);
    // The frame ended: the new position, when it moved.
    std::optional<PointerPosition> endOfFrame();
    [[nodiscard]] PointerPosition position() const { return m_position; }

private:
    ScreenSize m_screen;
    PointerPosition m_position;
    PointerPosition m_pending;
};

} // namespace tavrik::platform::evdev
