// When each event of a playback is due. Time is an input: the pacer is told the current
// monotonic time and answers with an absolute deadline, so that errors never add up.
//
// Speed 0 keeps the recorded gaps between the events' `time` stamps (a gap that runs
// backwards counts as 0). Speeds 1 to 10 put a fixed gap between events, from 250 ms at
// speed 1 down to 2 ms at speed 10 (kFixedGapsMs). Speed 11 sends as fast as the display
// takes the events (the player waits for the server every few events).
//
// At the fixed speeds a modifier key (Shift, Ctrl, Alt, the Windows keys) travels with the
// key it modifies instead of taking a gap of its own: a key pressed right after a modifier
// press is due with it, and a modifier released right after a key release is due with that
// release. So a capital letter or Ctrl+C costs the same two gaps as a plain letter, and a
// macro that starts with one shows its first character at once. Recorded gaps (speed 0)
// are kept as they were recorded.
//
// Catch-up rule: a deadline missed by no more than kStallMs is kept, so short hiccups
// are absorbed by the following gaps. After a longer stall (the machine was busy, a
// special event took its time) the schedule restarts at the current time: the late event
// goes out at once and the gaps after it are kept, so a stall never turns into a burst.
#pragma once

#include "contract/tavrik_hooks.h"

#include <cstdint>

namespace tavrik::playback {

inline constexpr int32_t kFastestSpeed = 11;
inline constexpr int64_t kStallMs = 20;
inline constexpr int32_t kFixedGapsMs[10] = {250, 150, 100, 60, 40, 25, 15, 8, 4, 2};

class PlaybackPacer {
public:
    // Speeds outside 0..11 are taken as the nearest valid one.
    explicit PlaybackPacer(int32_t speed);

    // The monotonic time (nanoseconds) at which `event` (a key or mouse event, the next one
    // of the playback) is due; `now` is the current monotonic time.
    [[nodiscard]] int64_t deadlineFor(const tagEVENTMSG &event, int64_t now);
    // The next event starts a new schedule (after a special event ran).
    void restart() { m_started = false; }
    [[nodiscard]] bool fastest() const { return m_speed == kFastestSpeed; }

    // What an event is to the pacing of its neighbours.
    enum class Stroke : uint8_t { Other, KeyDown, KeyUp, ModifierDown, ModifierUp };

private:
    [[nodiscard]] int64_t gapMsBefore(const tagEVENTMSG &event, Stroke stroke) const;

    int32_t m_speed;
    bool m_started = false;
    int64_t m_lastDeadline = 0;
    int32_t m_lastRecorded = 0;
    Stroke m_lastStroke = Stroke::Other;
};

} // namespace tavrik::playback
