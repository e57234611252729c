#include "playback_pacer.h"

#include <algorithm>

namespace tavrik::playback {

namespace {
constexpr int64_t kNanosPerMs = 1'000'000;
}

PlaybackPacer::PlaybackPacer(int32_t speed) : m_speed(std::clamp(speed, 0, kFastestSpeed))
{ }

int64_t PlaybackPacer::deadlineFor(int32_t recordedTime, int64_t now)
{
    int64_t gapMs = 0;
    if (m_speed == 0) {
        // Recorded times are a wrapping millisecond counter: the difference is taken
        // modulo 2^32, and a negative one means the clock went back.
        const auto difference =
            static_cast<int32_t>(static_cast<uint32_t>(recordedTime) - static_cast<uint32_t>(m_lastRecorded));
        gapMs = std::max<int64_t>(difference, 0);
    } else if (m_speed < kFastestSpeed) {
        gapMs = kFixedGapsMs[m_speed - 1];
    }
    m_lastRecorded = recordedTime;

    int64_t deadline = m_started ? m_lastDeadline + gapMs * kNanosPerMs : now;
    if (now - deadline > kStallMs * kNanosPerMs)
        deadline = now;
    m_started = true;
    m_lastDeadline = deadline;
    return deadline;
}

} // namespace tavrik::playback
