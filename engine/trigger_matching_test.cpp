/*
 * Tests the typed-sequence matcher and the window watcher against a real US key-name table and a
 * fake window service. Each test builds rows with addRow, which sets only the trigger, trigger
 * type and state. Typed keys go in as key-down and key-up pairs through type(), or one message at
 * a time when the test needs to see which message fired.
 */
#include "trigger_matching.h"

#include "platform/testing/fake_window_services.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

namespace tavrik::engine {
namespace {

using platform::testing::FakeWindowServices;

class TriggerMatchingTest : public ::testing::Test {
protected:
    // Rows are appended in call order, so the order of addRow calls gives the indexes the
    // expectations name.
    void addRow(const std::string &trigger, int32_t triggerType, macros::MacroState state = macros::MacroState::Enabled)
    {
        auto row = std::make_unique<macros::MacroRow>();
        row->record->trigger = trigger;
        row->record->triggerType = triggerType;
        row->state = state;
        list.append(std::move(row));
    }
    // Presses and releases each key; the row that fired, if any.
    std::optional<size_t> type(std::initializer_list<uint32_t> pressed)
    {
        // Keeps the last row that fired across all the messages, so a match on any press or
        // release is reported.
        std::optional<size_t> fired;
        for (const uint32_t key : pressed) {
            if (auto row = matcher.typed(list, TK_WM_KEYDOWN, key))
                fired = row;
            if (auto row = matcher.typed(list, TK_WM_KEYUP, key))
                fired = row;
        }
        return fired;
    }

    platform::UsKeyNames keys;
    macros::MacroList list;
    TypedKeyMatcher matcher{keys};
};

TEST_F(TriggerMatchingTest, ATypedSequenceFiresItsRowOnceAndClearsTheHistory)
{
    addRow("abc", macros::TriggerType::TypeAMacro);
    EXPECT_FALSE(type({'X', 'A', 'B'}));
    // The key-down of C completes the rendered text abc and returns row 0. Its key-up then finds a
    // cleared history and fires nothing.
    EXPECT_EQ(matcher.typed(list, TK_WM_KEYDOWN, 'C'), std::optional<size_t>(0));
    EXPECT_FALSE(matcher.typed(list, TK_WM_KEYUP, 'C'));
    // After the clear, C alone does not end with abc.
    EXPECT_FALSE(type({'C'})); // the history starts afresh
}

TEST_F(TriggerMatchingTest, TheRightShiftKeyTypesACapitalLikeTheLeftOne)
{
    addRow("Hi", macros::TriggerType::TypeAMacro);
    // 161 is folded to the plain Shift code, so Shift held while pressing H renders as a capital H
    // and matches Hi.
    EXPECT_FALSE(matcher.typed(list, TK_WM_KEYDOWN, 161)); // right Shift
    EXPECT_FALSE(matcher.typed(list, TK_WM_KEYDOWN, 'H'));
    EXPECT_FALSE(matcher.typed(list, TK_WM_KEYUP, 'H'));
    EXPECT_FALSE(matcher.typed(list, TK_WM_KEYUP, 161));
    EXPECT_EQ(type({'I'}), std::optional<size_t>(0));
}

TEST_F(TriggerMatchingTest, OfTwoSequencesEndingAlikeTheFirstRowFires)
{
    addRow("xyz", macros::TriggerType::HotKey);
    addRow("yz", macros::TriggerType::TypeAMacro, macros::MacroState::Disabled);
    addRow("abyz", macros::TriggerType::TypeAMacro);
    addRow("yz", macros::TriggerType::TypeAMacro);
    // Row 0 is a hot key and row 1 is disabled, so for A B Y Z the first matching row is 2, ahead
    // of row 3. The match clears the history. Q Y Z then ends with yz but not with abyz, so row 3
    // fires.
    EXPECT_EQ(type({'A', 'B', 'Y', 'Z'}), std::optional<size_t>(2));
    EXPECT_EQ(type({'Q', 'Y', 'Z'}), std::optional<size_t>(3));
}

TEST_F(TriggerMatchingTest, PauseAndEmptySequencesNeverTakePart)
{
    addRow("", macros::TriggerType::TypeAMacro);
    addRow("ab", macros::TriggerType::TypeAMacro);
    // The empty sequence of row 0 would otherwise match any key.
    EXPECT_FALSE(type({'Q'}));
    EXPECT_FALSE(type({'A'}));
    // 19 is the matcher's Pause key; it returns nothing and leaves the history as A left it.
    EXPECT_FALSE(matcher.typed(list, TK_WM_KEYDOWN, 19));
    EXPECT_EQ(type({'B'}), std::optional<size_t>(1)); // Pause in between was not recorded
}

TEST_F(TriggerMatchingTest, AWindowTriggerFiresOncePerArrivalOfItsWindow)
{
    addRow("Report", macros::TriggerType::WaitForWindow);
    addRow("Mail", macros::TriggerType::WaitForWindow);
    addRow("Report", macros::TriggerType::WaitForWindow, macros::MacroState::Disabled);
    FakeWindowServices windows;
    const auto report = windows.addWindow("Monthly Report - Writer");
    const auto mail = windows.addWindow("Mail - Inbox");
    const auto other = windows.addWindow("report lower case");
    WindowTriggerWatcher watcher;

    // The test expects no rows before any window is activated.
    EXPECT_TRUE(watcher.tick(list, windows).empty());
    windows.activate(report);
    // Only row 0 fires, since row 2 has the same text but is disabled.
    EXPECT_EQ(watcher.tick(list, windows), std::vector<size_t>{0});
    EXPECT_TRUE(watcher.tick(list, windows).empty()); // still in front
    windows.activate(mail);
    EXPECT_EQ(watcher.tick(list, windows), std::vector<size_t>{1});
    windows.activate(other);
    // The lower-case report does not contain Report.
    EXPECT_TRUE(watcher.tick(list, windows).empty()); // case-sensitive
    windows.activate(report);
    // Coming back to the report window counts as a new arrival and fires row 0 again.
    EXPECT_EQ(watcher.tick(list, windows), std::vector<size_t>{0});
}

} // namespace
} // namespace tavrik::engine
