#include "playback_pacer.h"

#include <gtest/gtest.h>

namespace tavrik::playback {
namespace {

constexpr int64_t kMs = 1'000'000;

TEST(PlaybackPacer, RecordedSpeedKeepsGapsAgainstAbsoluteDeadlines)
{
    PlaybackPacer pacer(0);
    const int64_t start = 5000 * kMs;
    EXPECT_EQ(pacer.deadlineFor(1000, start), start);
    // The player woke up late (3 ms): the next deadline still counts from the schedule.
    EXPECT_EQ(pacer.deadlineFor(1010, start + 13 * kMs), start + 10 * kMs);
    EXPECT_EQ(pacer.deadlineFor(1030, start + 11 * kMs), start + 30 * kMs);
    // A time stamp that runs backwards is a gap of 0.
    EXPECT_EQ(pacer.deadlineFor(1020, start + 30 * kMs), start + 30 * kMs);
    // Time stamps across the wrap of the 32-bit counter.
    PlaybackPacer wrapping(0);
    EXPECT_EQ(wrapping.deadlineFor(-5, start), start);
    EXPECT_EQ(wrapping.deadlineFor(5, start), start + 10 * kMs);
}

TEST(PlaybackPacer, AStallRestartsTheScheduleInsteadOfABurst)
{
    PlaybackPacer pacer(0);
    const int64_t start = 0;
    EXPECT_EQ(pacer.deadlineFor(0, start), start);
    // Due at 10 ms, but the player only gets there at 500 ms: the event goes now ...
    EXPECT_EQ(pacer.deadlineFor(10, start + 500 * kMs), start + 500 * kMs);
    // ... and the following gaps are kept from there, not squeezed together.
    EXPECT_EQ(pacer.deadlineFor(20, start + 500 * kMs), start + 510 * kMs);
    EXPECT_EQ(pacer.deadlineFor(30, start + 511 * kMs), start + 520 * kMs);
    // Lateness within the allowance is caught up.
    EXPECT_EQ(pacer.deadlineFor(40, start + 540 * kMs), start + 530 * kMs);
}

TEST(PlaybackPacer, FixedSpeedsAndTheFastest)
{
    for (int32_t speed = 1; speed <= 10; ++speed) {
        PlaybackPacer pacer(speed);
        EXPECT_EQ(pacer.deadlineFor(0, 0), 0);
        EXPECT_EQ(pacer.deadlineFor(999999, 0), kFixedGapsMs[speed - 1] * kMs) << speed;
    }
    EXPECT_GT(kFixedGapsMs[0], kFixedGapsMs[9]);
    PlaybackPacer fastest(11);
    EXPECT_TRUE(fastest.fastest());
    EXPECT_EQ(fastest.deadlineFor(0, 7), 7);
    EXPECT_LE(fastest.deadlineFor(100, 8), 8); // never later than now
    // Out-of-range speeds are clamped.
    EXPECT_TRUE(PlaybackPacer(40).fastest());
    PlaybackPacer negative(-3);
    EXPECT_EQ(negative.deadlineFor(0, 0), 0);
    EXPECT_EQ(negative.deadlineFor(7, 0), 7 * kMs);
}

TEST(PlaybackPacer, RestartBeginsANewSchedule)
{
    PlaybackPacer pacer(5);
    EXPECT_EQ(pacer.deadlineFor(0, 0), 0);
    pacer.restart();
    EXPECT_EQ(pacer.deadlineFor(0, 3000 * kMs), 3000 * kMs);
    EXPECT_EQ(pacer.deadlineFor(0, 3000 * kMs), 3040 * kMs);
}

} // namespace
} // namespace tavrik::playback
