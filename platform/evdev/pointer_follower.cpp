/*
 * Follows the pointer from kernel motion events. motion only changes a pending position.
 * endOfFrame makes that position current, and reports it only when it differs, so the X and Y of
 * one frame become one move.
 */
#include "pointer_follower.h"

#include <algorithm>

namespace tavrik::platform::evdev {

namespace {

int Scaled(int32_t value, const AxisRange &range, int size)
{
    // An empty or inverted range, or a screen without size, maps to 0 and avoids a division by
    // zero.
    if (range.maximum <= range.minimum || size <= 0)
        return 0;
    // Clamps into the range and works in 64 bits, so the product below cannot overflow.
    const int64_t offset = std::clamp(value, range.minimum, range.maximum) - static_cast<int64_t>(range.minimum);
    // Maps the minimum to 0 and the maximum to size - 1: 16384 in 0..32767 on width 100 gives
    // 16384 * 99 / 32767 = 49.
    return static_cast<int>(offset * (size - 1) / (static_cast<int64_t>(range.maximum) - range.minimum));
}

} // namespace

// Starts at the screen's centre, because a mouse reports no position: 100 by 50 gives (50, 25).
PointerFollower::PointerFollower(ScreenSize screen)
    : m_screen(screen), m_position{screen.width / 2, screen.height / 2}, m_pending(m_position)
{ }

void PointerFollower::motion(const DeviceInfo &device, const input_event &event)
{
    // Relative moves stay within 0..width-1; std::max keeps that bound valid for a zero-sized
    // screen.
    if (event.type == EV_REL && event.code == REL_X)
        m_pending.x = std::clamp(m_pending.x + event.value, 0, std::max(m_screen.width - 1, 0));
    else if (event.type == EV_REL && event.code == REL_Y)
        m_pending.y = std::clamp(m_pending.y + event.value, 0, std::max(m_screen.height - 1, 0));
    else if (event.type == EV_ABS && event.code == ABS_X && device.absoluteX)
        m_pending.x = Scaled(event.value, *device.absoluteX, m_screen.width);
    else if (event.type == EV_ABS && event.code == ABS_Y && device.absoluteY)
        m_pending.y = Scaled(event.value, *device.absoluteY, m_screen.height);
}

std::optional<PointerPosition> PointerFollower::endOfFrame()
{
    // A frame that changed nothing reports no move.
    if (m_pending == m_position)
        return std::nullopt;
    m_position = m_pending;
    return m_position;
}

} // namespace tavrik::platform::evdev
