/*
 * Unit tests for row state bits, type and trigger texts, deep cloning of records, hot-key
 * availability and sample path resolution.
 */
#include "macros/macro_list.h"

#include <gtest/gtest.h>

namespace tavrik::macros {
namespace {

TEST(MacroStateTest, TogglingKeepsTheSecureBit)
{
    EXPECT_EQ(ToggledState(MacroState::Enabled), MacroState::Disabled);
    EXPECT_EQ(ToggledState(MacroState::Disabled), MacroState::Enabled);
    EXPECT_EQ(ToggledState(MacroState::SecureEnabled), MacroState::SecureDisabled);
    EXPECT_EQ(ToggledState(MacroState::SecureDisabled), MacroState::SecureEnabled);
    EXPECT_TRUE(IsSecure(MacroState::SecureDisabled));
    EXPECT_TRUE(IsDisabled(MacroState::SecureDisabled));
    EXPECT_EQ(MacroStateFromInt(3), MacroState::SecureDisabled);
    // 7 has bits 0 and 1 set, yet outside 0-3 it must read as a plain enabled macro, not a secure
    // disabled one.
    EXPECT_EQ(MacroStateFromInt(7), MacroState::Enabled);
    EXPECT_EQ(MacroStateFromInt(-4), MacroState::Enabled);
}

TEST(MacroRecordTest, TypeTextsAndKinds)
{
    EXPECT_EQ(KindOfTypeText("Program"), MacroKind::Program);
    EXPECT_EQ(KindOfTypeText("Menu"), MacroKind::Menu);
    EXPECT_EQ(KindOfTypeText("Program Macro"), MacroKind::Recorded);
    // Type texts compare case-sensitively, so "program" is a recorded macro, not a program list.
    EXPECT_EQ(KindOfTypeText("program"), MacroKind::Recorded);
    EXPECT_EQ(RecordedTypeText("Program"), "Program Macro");
    EXPECT_EQ(RecordedTypeText(""), "Macro");
    EXPECT_EQ(TriggerTypeText(TriggerType::HotKey), "Hot Key");
    EXPECT_EQ(TriggerTypeText(TriggerType::TypeAMacro), "Type-A-Macro");
    EXPECT_EQ(TriggerTypeText(TriggerType::WaitForWindow), "Wait for a window");
}

TEST(MacroRecordTest, CloneSharesNothing)
{
    MacroRecord record;
    record.trigger = "Ctrl + A";
    record.notes = "n\n";
    record.secure = 1;
    record.eventList = std::make_unique<EventList>();
    record.eventList->append(MakeTextEvent(EventCode::Comment, 0, "hi"));
    record.programs = std::make_unique<std::vector<CCmd>>(std::vector<CCmd>{{"xterm", "", 1}});
    std::unique_ptr<MacroRecord> copy = record.clone();
    ASSERT_TRUE(copy);
    // Dropping the original's event list before reading the copy shows that the copy owns its
    // events rather than sharing them.
    record.eventList.reset();
    EXPECT_EQ(EventText((*copy->eventList)[0]), "hi");
    EXPECT_EQ(copy->programs->at(0).program, "xterm");
    EXPECT_EQ(copy->trigger, "Ctrl + A");
    EXPECT_EQ(copy->secure, 1);
    EXPECT_EQ(copy->menu, nullptr);
}

// A null windowFilter leaves the record without an event list, as for a menu or program macro; an
// empty string gives an event list for any program.
MacroRow &AddRow(MacroList &list, std::string trigger, std::string typeText, const char *windowFilter)
{
    auto row = std::make_unique<MacroRow>();
    row->record->trigger = std::move(trigger);
    row->typeText = std::move(typeText);
    if (windowFilter != nullptr) {
        row->record->eventList = std::make_unique<EventList>();
        row->record->eventList->windowFilter = windowFilter;
    }
    return list.append(std::move(row));
}

TEST(HotKeyAvailabilityTest, WhoBlocksWhom)
{
    struct Case {
        const char *name;
        const char *typeText;
        const char *windowFilter; // nullptr: no event list (a menu macro)
        bool anyProgram;
        bool available;
    };
    const Case cases[] = {
        {"program list blocks any-program", "Program", nullptr, true, false},
        {"program list blocks window-bound", "Program", nullptr, false, false},
        {"any-program macro blocks any-program", "Macro", "", true, false},
        {"window-bound macro does not block any-program", "Notepad Macro", "Notepad", true, true},
        {"menu does not block any-program", "Menu", nullptr, true, true},
        {"any-program macro does not block window-bound", "Macro", "", false, true},
    };
    for (const Case &c : cases) {
        MacroList list;
        // Each case uses a fresh list with one row on "Ctrl + A"; the lowercase query checks
        // case-insensitive matching, and "Ctrl + B" must always be free because no row uses it.
        AddRow(list, "Ctrl + A", c.typeText, c.windowFilter);
        EXPECT_EQ(IsHotKeyAvailable(list, "ctrl + a", c.anyProgram), c.available) << c.name;
        EXPECT_TRUE(IsHotKeyAvailable(list, "Ctrl + B", c.anyProgram)) << c.name;
    }
}

TEST(HotKeyAvailabilityTest, AnyBlockingRowWithTheSameTextDecides)
{
    MacroList list;
    // The window-bound first row would not block an any-program macro, but the program row after
    // it does, so the scan must not stop at the first matching trigger.
    AddRow(list, "Ctrl + A", "Notepad Macro", "Notepad");
    AddRow(list, "Ctrl + A", "Program", nullptr);
    EXPECT_FALSE(IsHotKeyAvailable(list, "Ctrl + A", true));
}

TEST(MacroListTest, SampleNameResolvesInTheProgramFolder)
{
    EXPECT_EQ(ResolveMacroFilePath("Sample Macros.tvx", "/opt/tavrik"), "/opt/tavrik/Sample Macros.tvx");
    // A full path that merely ends with the sample name is returned unchanged.
    EXPECT_EQ(ResolveMacroFilePath("/home/u/Sample Macros.tvx", "/opt/tavrik"), "/home/u/Sample Macros.tvx");
}

} // namespace
} // namespace tavrik::macros
