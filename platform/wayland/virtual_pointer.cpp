#include "virtual_pointer.h"

#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <wayland-client.h>

#include <algorithm>
#include <chrono>

namespace tavrik::platform::wayland {

namespace {

// evdev's button codes (linux/input-event-codes.h).
constexpr uint32_t kButtonLeft = 0x110;
constexpr uint32_t kButtonRight = 0x111;
constexpr uint32_t kButtonMiddle = 0x112;
// One wheel step, in the units of the axis event.
constexpr int kWheelStep = 15;

} // namespace

std::unique_ptr<VirtualPointer> VirtualPointer::create(WaylandConnection &connection)
{
    if (connection.pointerManager() == nullptr)
        return nullptr;
    zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(connection.pointerManager(), connection.seat());
    return std::unique_ptr<VirtualPointer>(new VirtualPointer(connection, pointer));
}

VirtualPointer::VirtualPointer(WaylandConnection &connection, zwlr_virtual_pointer_v1 *pointer)
    : m_connection(connection), m_pointer(pointer), m_area(connection.desktopArea())
{ }

VirtualPointer::~VirtualPointer()
{
    zwlr_virtual_pointer_v1_destroy(m_pointer);
    m_connection.flush();
}

void VirtualPointer::move(int x, int y)
{
    if (m_area.width <= 0 || m_area.height <= 0)
        return;
    // An absolute position is a fraction of the extent, which spans the whole desktop.
    const auto along = [](int position, int32_t origin, int32_t size) {
        return static_cast<uint32_t>(std::clamp(position - origin, 0, size - 1));
    };
    zwlr_virtual_pointer_v1_motion_absolute(m_pointer, EventMilliseconds(), along(x, m_area.x, m_area.width),
        along(y, m_area.y, m_area.height), static_cast<uint32_t>(m_area.width), static_cast<uint32_t>(m_area.height));
    zwlr_virtual_pointer_v1_frame(m_pointer);
}

void VirtualPointer::button(unsigned int button, bool press)
{
    if (button == 4 || button == 5) {
        if (!press)
            return;
        const int steps = button == 4 ? -1 : 1;
        zwlr_virtual_pointer_v1_axis_source(m_pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
        zwlr_virtual_pointer_v1_axis_discrete(m_pointer, EventMilliseconds(), WL_POINTER_AXIS_VERTICAL_SCROLL,
            wl_fixed_from_int(steps * kWheelStep), steps);
        zwlr_virtual_pointer_v1_frame(m_pointer);
        return;
    }
    const uint32_t code = button == 1 ? kButtonLeft : button == 2 ? kButtonMiddle : button == 3 ? kButtonRight : 0;
    if (code == 0)
        return;
    zwlr_virtual_pointer_v1_button(m_pointer, EventMilliseconds(), code,
        press ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(m_pointer);
}

} // namespace tavrik::platform::wayland
