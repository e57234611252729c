/*
 * Tests the wizard outcome logic. It runs table cases for the repeat summary and the notes
 * conversion, maps trigger choices, and builds rows of each kind from outcomes. It also checks
 * that an update keeps the enabled state and schedule. RecordedOutcome supplies a recorded macro
 * with one key-down event, a speed, an activation title and notes, and only the window filter
 * varies between uses.
 */
#include "wizard_outcome.h"

#include <gtest/gtest.h>

namespace tavrik::wizard {
namespace {

TEST(RepeatSummary, FollowsTheRepeatType)
{
    // Count 0 reads as the singular. ForTime pads hours below 10 with a space, hence the double
    // space after "for".
    const struct {
        int32_t type, count, hours, minutes, seconds;
        const char *text;
    } cases[] = {
        {macros::RepeatType::Count, 1, 0, 0, 0, "1 time"},
        {macros::RepeatType::Count, 0, 0, 0, 0, "0 time"},
        {macros::RepeatType::Count, 5, 0, 0, 0, "5 times"},
        {macros::RepeatType::UntilStopped, 5, 0, 0, 0, "Forever"},
        {macros::RepeatType::ForTime, 1, 1, 5, 0, "for  1:05:00"},
        {macros::RepeatType::ForTime, 1, 12, 0, 9, "for 12:00:09"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RepeatSummary(c.type, c.count, c.hours, c.minutes, c.seconds), c.text) << c.text;
}

// The notes keep the editor's lines as the file keeps them; what comes back is the
// editor text again, except what the file cannot keep (trailing spaces, empty lines, a
// line break at the end).
TEST(NotesOfKeptText, KeepTheLinesAsTheFileDoes)
{
    // Each case gives the kept editor text, its stored notes, and the editor text those notes give
    // back. The fourth case loses the trailing space, the empty line and the final line break.
    const struct {
        const char *kept;
        const char *notes;
        const char *keptAgain;
    } cases[] = {
        {"", "", ""},
        {"Hello", "Hello\n", "Hello"},
        {"Hi\r\nthere", "Hi\nthere\n", "Hi\r\nthere"},
        {"Hi \r\n\r\nthere\r\n", "Hi\nthere\n", "Hi\r\nthere"},
        {"a\rb", "a\rb\n", "a\rb"},
    };
    // The last check is a round trip: notes turned back into editor text and stored again must be
    // unchanged, so repeated edits do not drift.
    for (const auto &c : cases) {
        EXPECT_EQ(NotesOfKeptText(c.kept), c.notes) << c.kept;
        EXPECT_EQ(KeptTextOfNotes(c.notes), c.keptAgain) << c.kept;
        EXPECT_EQ(NotesOfKeptText(KeptTextOfNotes(c.notes)), c.notes) << c.kept;
    }
}

TEST(TriggerTypeOfChoice, AcceptsButtonsAndTriggerTypes)
{
    EXPECT_EQ(TriggerTypeOfChoice(TriggerButton::HotKey), 1);
    EXPECT_EQ(TriggerTypeOfChoice(1), 1);
    EXPECT_EQ(TriggerTypeOfChoice(TriggerButton::TypeAMacro), 2);
    EXPECT_EQ(TriggerTypeOfChoice(2), 2);
    EXPECT_EQ(TriggerTypeOfChoice(TriggerButton::Window), 3);
    EXPECT_EQ(TriggerTypeOfChoice(3), 3);
    // One past the last button is neither a button nor a trigger type, so it gives 0.
    EXPECT_EQ(TriggerTypeOfChoice(TriggerButton::Window + 1), 0);
}

WizardOutcome RecordedOutcome(std::string filter)
{
    WizardOutcome outcome;
    outcome.typeName = "Macro";
    outcome.trigger = "Ctrl + K";
    outcome.windowFilter = std::move(filter);
    outcome.description = "greeting";
    outcome.events.append(macros::MakeEvent(TK_WM_KEYDOWN, 0x41, 0));
    outcome.events.speed = 7;
    outcome.events.activateTitle = "Editor";
    outcome.notes = "hello";
    return outcome;
}

TEST(NewRowFromOutcome, BuildsTheRecordOfEachKind)
{
    auto recorded = NewRowFromOutcome(RecordedOutcome("Notes"), "May 01, 2026");
    EXPECT_EQ(recorded->typeText, "Notes Macro");
    ASSERT_NE(recorded->record->eventList, nullptr);
    EXPECT_EQ(recorded->record->eventList->windowFilter, "Notes");
    EXPECT_EQ(recorded->record->eventList->speed, 7);
    EXPECT_EQ(recorded->record->eventList->activateTitle, "Editor");
    EXPECT_EQ(recorded->record->notes, "hello");
    EXPECT_EQ(recorded->date, "May 01, 2026");
    EXPECT_EQ(recorded->state, macros::MacroState::Enabled);

    WizardOutcome program;
    program.typeName = "Program";
    program.programs = {{"/bin/true", "-x", 2}};
    // The window filter is ignored for a program macro, and no event list is made.
    program.windowFilter = "ignored";
    program.secure = true;
    auto programRow = NewRowFromOutcome(std::move(program), "today");
    EXPECT_EQ(programRow->typeText, "Program");
    ASSERT_NE(programRow->record->programs, nullptr);
    EXPECT_EQ(programRow->record->programs->at(0).parameters, "-x");
    EXPECT_EQ(programRow->record->eventList, nullptr);
    EXPECT_EQ(programRow->state, macros::MacroState::SecureEnabled);
    EXPECT_EQ(programRow->record->secure, 1);

    WizardOutcome menu;
    menu.typeName = "Menu";
    // The menu holds one line (a name, a hot key and a description) and the title "Pick".
    menu.menu = {{{"one", "Ctrl + K", "greeting"}}, "Pick"};
    auto menuRow = NewRowFromOutcome(std::move(menu), "today");
    ASSERT_NE(menuRow->record->menu, nullptr);
    EXPECT_EQ(menuRow->record->menu->title, "Pick");
    EXPECT_EQ(menuRow->typeText, "Menu");
}

TEST(UpdateRowFromOutcome, KeepsTheEnabledStateAndScheduleAndReplacesTheRest)
{
    auto row = NewRowFromOutcome(RecordedOutcome("Notes"), "old day");
    // The row is made disabled and given a schedule before the update, to show that both survive
    // it.
    row->state = macros::MacroState::Disabled;
    row->record->scheduleId = 9;
    WizardOutcome changed = RecordedOutcome({});
    changed.trigger = "Ctrl + J";
    changed.secure = true;
    UpdateRowFromOutcome(*row, std::move(changed), "new day");
    // The update adds secure to the kept disabled state.
    EXPECT_EQ(row->state, macros::MacroState::SecureDisabled);
    EXPECT_EQ(row->record->scheduleId, 9);
    EXPECT_EQ(row->record->trigger, "Ctrl + J");
    // The changed outcome has an empty filter, so the Type text is plain "Macro".
    EXPECT_EQ(row->typeText, "Macro");
    EXPECT_EQ(row->date, "new day");
    EXPECT_TRUE(row->record->eventList->windowFilter.empty());
}

} // namespace
} // namespace tavrik::wizard
