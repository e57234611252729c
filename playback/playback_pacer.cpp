#include "playback_pacer.h"

#include "contract/virtual_keys.h"

#include <algorithm>

namespace tavrik::playback {

namespace {

constexpr int64_t kNanosPerMs = 1'000'000;

using Stroke = PlaybackPacer::Stroke;

bool IsModifierKey(uint32_t key)
{
    namespace vk = contract::vk;
    switch (key) {
    case vk::Shift:
    case vk::Control:
    case vk::Menu:
    case vk::LShift:
    case vk::RShift:
    case vk::LControl:
    case vk::RControl:
    case vk::LMenu:
    case vk::RMenu:
    case vk::LWin:
    case vk::RWin:
        return true;
    default:
        return false;
    }
}

Stroke StrokeOf(const tagEVENTMSG &event)
{
    const bool modifier = IsModifierKey(event.paramL & 0xFFU);
    switch (event.message) {
    case TK_WM_KEYDOWN:
    case TK_WM_SYSKEYDOWN:
        return modifier ? Stroke::ModifierDown : Stroke::KeyDown;
    case TK_WM_KEYUP:
    case TK_WM_SYSKEYUP:
        return modifier ? Stroke::ModifierUp : Stroke::KeyUp;
    default:
        return Stroke::Other;
    }
}

// A press right after a modifier press (the key it modifies, or the next modifier of a
// chord), and a modifier release right after a release (of the key it modified, or of the
// chord's other modifiers).
bool TravelsWithPrevious(Stroke previous, Stroke current)
{
    const bool pressAfterModifier =
        previous == Stroke::ModifierDown && (current == Stroke::KeyDown || current == Stroke::ModifierDown);
    const bool modifierAfterRelease =
        current == Stroke::ModifierUp && (previous == Stroke::KeyUp || previous == Stroke::ModifierUp);
    return pressAfterModifier || modifierAfterRelease;
}

} // namespace

PlaybackPacer::PlaybackPacer(int32_t speed) : m_speed(std::clamp(speed, 0, kFastestSpeed))
{ }

int64_t PlaybackPacer::gapMsBefore(const tagEVENTMSG &event, Stroke stroke) const
{
    if (m_speed == 0) {
        // Recorded times are a wrapping millisecond counter: the difference is taken
        // modulo 2^32, and a negative one means the clock went back.
        const auto difference =
            static_cast<int32_t>(static_cast<uint32_t>(event.time) - static_cast<uint32_t>(m_lastRecorded));
        return std::max<int64_t>(difference, 0);
    }
    if (m_speed == kFastestSpeed || TravelsWithPrevious(m_lastStroke, stroke))
        return 0;
    return kFixedGapsMs[m_speed - 1];
}

int64_t PlaybackPacer::deadlineFor(const tagEVENTMSG &event, int64_t now)
{
    const Stroke stroke = StrokeOf(event);
    const int64_t gapMs = gapMsBefore(event, stroke);
    m_lastRecorded = event.time;
    m_lastStroke = stroke;

    int64_t deadline = m_started ? m_lastDeadline + gapMs * kNanosPerMs : now;
    if (now - deadline > kStallMs * kNanosPerMs)
        deadline = now;
    m_started = true;
    m_lastDeadline = deadline;
    return deadline;
}

} // namespace tavrik::playback
