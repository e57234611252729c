// When each event of a playback is due. Time is an input: the pacer is told the current
// monotonic time and answers with an absolute deadline, so that errors never add up.
//
// Speed 0 keeps the recorded gaps between the events' `time` stamps (a gap that runs
// backwards counts as 0). Speeds 1 to 10 put a fixed gap between events, from 250 ms at
// speed 1 down to 2 ms at speed 10 (kFixedGapsMs). Speed 11 sends as fast as the display
// takes the events (the player waits for the server every few events).
//
// Catch-up rule: a deadline missed by no more than kStallMs is kept, so short hiccups
// are absorbed by the following gaps. After a longer stall (the machine was busy, a
// special event took its time) the schedule restarts at the current time: the late event
// goes out at once and the gaps after it are kept, so a stall never turns into a burst.
#pragma once

#include <cstdint>

namespace tavrik::playback {

inline constexpr int32_t kFastestSpeed = 11;
inline constexpr int64_t kStallMs = 20;
inline constexpr int32_t kFixedGapsMs[10] = {250, 150, 100, 60, 40, 25, 15, 8, 4, 2};

class PlaybackPacer {
public:
    // Speeds outside 0..11 are taken as the nearest valid one.
    explicit PlaybackPacer(int32_t speed);

    // The monotonic time (nanoseconds) at which the next event, recorded at
    // `recordedTime`, is due; `now` is the current monotonic time.
    [[nodiscard]] int64_t deadlineFor(int32_t recordedTime, int64_t now);
    // The next event starts a new schedule (after a special event ran).
    void restart() { m_started = false; }
    [[nodiscard]] bool fastest() const { return m_speed == kFastestSpeed; }

private:
    int32_t m_speed;
    bool m_started = false;
    int64_t m_lastDeadline = 0;
    int32_t m_lastRecorded = 0;
};

} // namespace tavrik::playback
