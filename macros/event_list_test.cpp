/*
 * Tests EventList ownership. A deep copy owns its texts and outlives its source, and a shallow
 * copy shares texts until setText gives an event its own. appendMoved keeps each event's ownership
 * mark, moving a list leaves the source empty, clear keeps the settings, and adopt takes over
 * recorded events that playbackView then shows. MakeSampleList sets every setting to a value other
 * than its default, so ExpectSameSettings catches any setting that copyFrom skips.
 */
#include "macros/event_list.h"

#include "contract/event_memory.h"

#include <gtest/gtest.h>

namespace tavrik::macros {
namespace {

EventList MakeSampleList()
{
    EventList list;
    list.speed = 7;
    list.windowFilter = "Notepad";
    list.activateTitle = "Untitled";
    list.program = "gedit";
    list.parameters = "-s";
    list.folder = "/tmp";
    list.delaySeconds = 2;
    list.reserved = {1, 2, 3, 4};
    list.showProgress = 1;
    list.repeatCount = 3;
    list.repeatType = RepeatType::ForTime;
    list.repeatHours = 1;
    list.repeatMinutes = 2;
    list.repeatSeconds = 3;
    list.append(MakeEvent(TK_WM_KEYDOWN, 0x41, 0x1E0001, 10));
    list.append(MakeTextEvent(EventCode::Sound, 0, "Beep"));
    list.append(MakeEvent(EventCode::GetEmail, 0, 0));
    // The sample mixes an integer event, two text events (one spanning lines) and an event with no
    // data.
    list.append(MakeTextEvent(EventCode::Email, 0, "a\r\nb"));
    return list;
}

void ExpectSameSettings(const EventList &a, const EventList &b)
{
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.windowFilter, b.windowFilter);
    EXPECT_EQ(a.activateTitle, b.activateTitle);
    EXPECT_EQ(a.program, b.program);
    EXPECT_EQ(a.parameters, b.parameters);
    EXPECT_EQ(a.folder, b.folder);
    EXPECT_EQ(a.delaySeconds, b.delaySeconds);
    EXPECT_EQ(a.reserved, b.reserved);
    EXPECT_EQ(a.showProgress, b.showProgress);
    EXPECT_EQ(a.repeatCount, b.repeatCount);
    EXPECT_EQ(a.repeatType, b.repeatType);
    EXPECT_EQ(a.repeatHours, b.repeatHours);
    EXPECT_EQ(a.repeatMinutes, b.repeatMinutes);
    EXPECT_EQ(a.repeatSeconds, b.repeatSeconds);
}

TEST(EventListTest, DeepCopyOwnsEverythingItCopied)
{
    auto copy = std::make_unique<EventList>();
    {
        EventList source = MakeSampleList();
        // The target starts with an event so the test covers copyFrom emptying it first; the
        // sanitizer build would report a leak if that event were not freed.
        copy->append(MakeTextEvent(EventCode::Comment, 0, "replaced by the copy"));
        ASSERT_TRUE(copy->copyFrom(source, CopyMode::Deep));
        ExpectSameSettings(source, *copy);
        ASSERT_EQ(copy->size(), source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            // Different addresses prove the events are new allocations and not shared pointers.
            EXPECT_NE(&(*copy)[i], &source[i]);
            EXPECT_EQ((*copy)[i].message, source[i].message);
            EXPECT_EQ(EventText((*copy)[i]), EventText(source[i]));
            EXPECT_EQ(copy->ownership(i), EventList::Ownership::Owned);
        }
        EXPECT_NE((*copy)[1].text, source[1].text);
    }
    // The source is gone; the copy's texts must still be readable (the sanitizer build
    // reports a use after free otherwise).
    EXPECT_EQ(EventText((*copy)[1]), "Beep");
    EXPECT_EQ(EventText((*copy)[3]), "a\r\nb");
}

TEST(EventListTest, ShallowCopySharesTextsAndNeverFreesThem)
{
    EventList source = MakeSampleList();
    {
        EventList working;
        ASSERT_TRUE(working.copyFrom(source, CopyMode::Shallow));
        EXPECT_EQ(working[1].text, source[1].text);
        EXPECT_EQ(working.ownership(1), EventList::Ownership::SharedText);
        // Event 0 has no text, so even a shallow copy marks it Owned; only events with a text
        // become SharedText.
        EXPECT_EQ(working.ownership(0), EventList::Ownership::Owned);
        // An edit of a working copy gives that event a text of its own.
        ASSERT_TRUE(working.setText(1, "Chime"));
        EXPECT_EQ(working.ownership(1), EventList::Ownership::Owned);
        EXPECT_EQ(EventText(source[1]), "Beep");
        // Erasing a SharedText event must leave the source's text alive, which the check after the
        // block confirms.
        working.erase(3);
    }
    EXPECT_EQ(EventText(source[3]), "a\r\nb");
}

TEST(EventListTest, AppendMovedTakesTheEventsWithWhatItOwnsOfThem)
{
    EventList source = MakeSampleList();
    EventList shallow;
    ASSERT_TRUE(shallow.copyFrom(source, CopyMode::Shallow));
    EventList target;
    target.append(MakeTextEvent(EventCode::CallMacro, 0, "(Ctrl + B)"));
    // The address is taken before the move to show that the same event object moves, not a copy of
    // it.
    const tagEVENTMSG *moved = &shallow[1];
    target.appendMoved(shallow);
    EXPECT_TRUE(shallow.empty());
    ASSERT_EQ(target.size(), 1 + source.size());
    // It lands at index 2 because the target already held one event ahead of it.
    EXPECT_EQ(&target[2], moved);
    EXPECT_EQ(target.ownership(2), EventList::Ownership::SharedText);
    // Freeing the target frees the moved events but leaves the shared texts to `source`.
    target.clear();
    EXPECT_EQ(EventText(source[1]), "Beep");
}

TEST(EventListTest, ClearKeepsSettingsAndMoveTransfersOwnership)
{
    EventList list = MakeSampleList();
    EventList moved(std::move(list));
    EXPECT_EQ(moved.size(), 4u);
    EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
    moved.clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(moved.windowFilter, "Notepad");
    EXPECT_EQ(moved.repeatType, RepeatType::ForTime);
}

TEST(EventListTest, AdoptTakesTheRecordedEventsAndPlaybackViewShowsThem)
{
    TkEventList recorded{};
    for (uint32_t i = 0; i < 40; ++i) {
        tagEVENTMSG *event = contract::allocEvent();
        event->message = TK_WM_KEYDOWN;
        event->paramL = i;
        ASSERT_TRUE(contract::appendToEventList(recorded, event));
    }
    EventList list;
    list.speed = 11;
    list.append(MakeEvent(TK_WM_MOUSEMOVE, 5, 6));
    list.adopt(recorded);
    EXPECT_EQ(recorded.count, 0u);
    EXPECT_EQ(recorded.events, nullptr);
    ASSERT_EQ(list.size(), 41u);
    // Index 40 is the last recorded event (paramL 39), placed after the one event appended before
    // adopt.
    EXPECT_EQ(list[40].paramL, 39u);

    const TkEventList view = list.playbackView();
    EXPECT_EQ(view.count, 41u);
    EXPECT_EQ(view.speed, 11);
    // The view points at the list's own events, not at copies.
    EXPECT_EQ(view.events[1], &list[1]);
}

TEST(EventListTest, EventTextOfAnEventWithoutOne)
{
    // Sound usually carries a string, but an event built with MakeEvent has no text, and EventText
    // gives an empty string.
    EventPtr event = MakeEvent(EventCode::Sound, 0, 99);
    EXPECT_EQ(EventText(*event), "");
}

} // namespace
} // namespace tavrik::macros
