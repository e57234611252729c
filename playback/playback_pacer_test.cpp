#include "playback_pacer.h"

#include "contract/virtual_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrik::playback {
namespace {

namespace vk = contract::vk;

constexpr int64_t kMs = 1'000'000;

// A pointer move recorded at `time`: an event that keeps its own gap at every speed.
tagEVENTMSG At(int32_t time)
{
    return tagEVENTMSG{TK_WM_MOUSEMOVE, 0, 0, time, nullptr, nullptr};
}

tagEVENTMSG Key(uint32_t message, uint32_t key)
{
    return tagEVENTMSG{message, key, 0, 0, nullptr, nullptr};
}

TEST(PlaybackPacer, RecordedSpeedKeepsGapsAgainstAbsoluteDeadlines)
{
    PlaybackPacer pacer(0);
    const int64_t start = 5000 * kMs;
    EXPECT_EQ(pacer.deadlineFor(At(1000), start), start);
    // The player woke up late (3 ms): the next deadline still counts from the schedule.
    EXPECT_EQ(pacer.deadlineFor(At(1010), start + 13 * kMs), start + 10 * kMs);
    EXPECT_EQ(pacer.deadlineFor(At(1030), start + 11 * kMs), start + 30 * kMs);
    // A time stamp that runs backwards is a gap of 0.
    EXPECT_EQ(pacer.deadlineFor(At(1020), start + 30 * kMs), start + 30 * kMs);
    // Time stamps across the wrap of the 32-bit counter.
    PlaybackPacer wrapping(0);
    EXPECT_EQ(wrapping.deadlineFor(At(-5), start), start);
    EXPECT_EQ(wrapping.deadlineFor(At(5), start), start + 10 * kMs);
}

TEST(PlaybackPacer, AStallRestartsTheScheduleInsteadOfABurst)
{
    PlaybackPacer pacer(0);
    const int64_t start = 0;
    EXPECT_EQ(pacer.deadlineFor(At(0), start), start);
    // Due at 10 ms, but the player only gets there at 500 ms: the event goes now ...
    EXPECT_EQ(pacer.deadlineFor(At(10), start + 500 * kMs), start + 500 * kMs);
    // ... and the following gaps are kept from there, not squeezed together.
    EXPECT_EQ(pacer.deadlineFor(At(20), start + 500 * kMs), start + 510 * kMs);
    EXPECT_EQ(pacer.deadlineFor(At(30), start + 511 * kMs), start + 520 * kMs);
    // Lateness within the allowance is caught up.
    EXPECT_EQ(pacer.deadlineFor(At(40), start + 540 * kMs), start + 530 * kMs);
}

TEST(PlaybackPacer, FixedSpeedsAndTheFastest)
{
    for (int32_t speed = 1; speed <= 10; ++speed) {
        PlaybackPacer pacer(speed);
        EXPECT_EQ(pacer.deadlineFor(At(0), 0), 0);
        EXPECT_EQ(pacer.deadlineFor(At(999999), 0), kFixedGapsMs[speed - 1] * kMs) << speed;
    }
    EXPECT_GT(kFixedGapsMs[0], kFixedGapsMs[9]);
    PlaybackPacer fastest(11);
    EXPECT_TRUE(fastest.fastest());
    EXPECT_EQ(fastest.deadlineFor(At(0), 7), 7);
    EXPECT_LE(fastest.deadlineFor(At(100), 8), 8); // never later than now
    // Out-of-range speeds are clamped.
    EXPECT_TRUE(PlaybackPacer(40).fastest());
    PlaybackPacer negative(-3);
    EXPECT_EQ(negative.deadlineFor(At(0), 0), 0);
    EXPECT_EQ(negative.deadlineFor(At(7), 0), 7 * kMs);
}

TEST(PlaybackPacer, RestartBeginsANewSchedule)
{
    PlaybackPacer pacer(5);
    EXPECT_EQ(pacer.deadlineFor(At(0), 0), 0);
    pacer.restart();
    EXPECT_EQ(pacer.deadlineFor(At(0), 3000 * kMs), 3000 * kMs);
    EXPECT_EQ(pacer.deadlineFor(At(0), 3000 * kMs), 3040 * kMs);
}

TEST(PlaybackPacer, AModifierTravelsWithTheKeyItModifiesAtTheFixedSpeeds)
{
    constexpr uint32_t kDown = TK_WM_KEYDOWN;
    constexpr uint32_t kUp = TK_WM_KEYUP;
    constexpr uint32_t kAltDown = TK_WM_SYSKEYDOWN;
    constexpr uint32_t kAltUp = TK_WM_SYSKEYUP;
    const uint32_t a = vk::KeyA;
    const struct {
        const char *name;
        std::vector<tagEVENTMSG> events;
        // The deadline of each event, in gaps of the speed from the first.
        std::vector<int64_t> gaps;
    } rows[] = {
        {"plain letters", {Key(kDown, a), Key(kUp, a), Key(kDown, a + 1), Key(kUp, a + 1)}, {0, 1, 2, 3}},
        {"a capital first",
            {Key(kDown, vk::Shift), Key(kDown, a), Key(kUp, a), Key(kUp, vk::Shift), Key(kDown, a + 1),
                Key(kUp, a + 1)},
            {0, 0, 1, 1, 2, 3}},
        {"a capital in the middle",
            {Key(kDown, a), Key(kUp, a), Key(kDown, vk::LShift), Key(kDown, a + 1), Key(kUp, a + 1),
                Key(kUp, vk::LShift), Key(kDown, a + 2)},
            {0, 1, 2, 2, 3, 3, 4}},
        {"a chord of three modifiers",
            {Key(kDown, vk::Control), Key(kAltDown, vk::Menu), Key(kAltDown, vk::LWin), Key(kAltDown, vk::Delete),
                Key(kAltUp, vk::Delete), Key(kAltUp, vk::LWin), Key(kAltUp, vk::Menu), Key(kUp, vk::Control),
                Key(kDown, a)},
            {0, 0, 0, 0, 1, 1, 1, 1, 2}},
        {"a modifier pressed and released alone", {Key(kAltDown, vk::Menu), Key(kAltUp, vk::Menu), Key(kDown, a)},
            {0, 1, 2}},
        {"a modifier held over a click", {Key(kDown, vk::Shift), At(0), Key(kUp, vk::Shift), Key(kDown, a)},
            {0, 1, 2, 3}},
        {"a key released after its modifier", {Key(kDown, vk::Shift), Key(kDown, a), Key(kUp, vk::Shift), Key(kUp, a)},
            {0, 0, 1, 2}},
    };
    for (const int32_t speed : {1, 5, 10}) {
        for (const auto &row : rows) {
            PlaybackPacer pacer(speed);
            const int64_t start = 7000 * kMs;
            std::vector<int64_t> gaps;
            for (const tagEVENTMSG &event : row.events)
                gaps.push_back((pacer.deadlineFor(event, start) - start) / (kFixedGapsMs[speed - 1] * kMs));
            EXPECT_EQ(gaps, row.gaps) << row.name << " at speed " << speed;
        }
    }

    // Recorded gaps stay as they were recorded, modifiers or not.
    PlaybackPacer recorded(0);
    EXPECT_EQ(recorded.deadlineFor(tagEVENTMSG{kDown, vk::Shift, 0, 100, nullptr, nullptr}, 0), 0);
    EXPECT_EQ(recorded.deadlineFor(tagEVENTMSG{kDown, a, 0, 180, nullptr, nullptr}, 0), 80 * kMs);
    EXPECT_EQ(recorded.deadlineFor(tagEVENTMSG{kUp, a, 0, 260, nullptr, nullptr}, 0), 160 * kMs);
    EXPECT_EQ(recorded.deadlineFor(tagEVENTMSG{kUp, vk::Shift, 0, 300, nullptr, nullptr}, 0), 200 * kMs);
}

} // namespace
} // namespace tavrik::playback
