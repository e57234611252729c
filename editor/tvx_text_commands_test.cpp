/*
 * Tests both text commands against the test key names. Rows are built with AddRow and read back
 * through the exact output strings.
 */
#include "editor/tvx_text_commands.h"

#include "editor/macro_text_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tavrik::editor {
namespace {

using testing::Keys;

macros::MacroRow &AddRow(macros::MacroList &list, std::string trigger, std::string description, std::string type)
{
    // The list takes ownership of the row. The returned reference lets a test set record fields
    // after the row is appended.
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = std::move(trigger);
    row->description = std::move(description);
    row->typeText = std::move(type);
    return list.append(std::move(row));
}

TEST(TvxTextCommands, PrintsEachRecordedMacroUnderItsHeader)
{
    macros::MacroList list;
    AddRow(list, "Ctrl + H", "Say hello", "Macro").record->eventList = std::make_unique<macros::EventList>(
        testing::ListOf({{256, 16, 0}, {256, 'H', 0}, {257, 'H', 0}, {257, 16, 0}, {256, 13, 0}, {1035, 5, 0}}));
    // A program row has no event list, so it must not appear in the output.
    AddRow(list, "Ctrl + P", "Programs", "Program").record->programs = std::make_unique<std::vector<macros::CCmd>>();
    macros::MacroRow &typed = AddRow(list, "sig", "Signature", "Notepad Macro");
    // The header reads "Type-A-Macro" because of this trigger type, not because of the row's type
    // text.
    typed.record->triggerType = macros::TriggerType::TypeAMacro;
    typed.record->eventList = std::make_unique<macros::EventList>(testing::ListOf({{1043, 0, 0, "x"}}));
    // Row 4 is recorded but has no events, so it is also left out.
    AddRow(list, "Ctrl + Q", "Nothing recorded yet", "Macro");

    // Only rows 1 and 3 appear, and the second one keeps its list number 3. Shift and H render as
    // "<Shift Down>h<Shift Up>".
    EXPECT_EQ(RecordedMacrosText(Keys(), list),
        "=== Row 1 | Hot Key: Ctrl + H | Say hello\n"
        "<Shift Down>h<Shift Up>\r\n<Delay (5)>\n"
        "=== Row 3 | Type-A-Macro: sig | Signature\n"
        "<Comment:x>\n");
}

std::string EventsJson(std::string_view text)
{
    std::ostringstream out;
    // True means parsing finished without running out of memory.
    EXPECT_TRUE(WriteMacroTextEventsJson(Keys(), text, out));
    return out.str();
}

TEST(TvxTextCommands, PrintsTheEventsOfATextAsJson)
{
    EXPECT_EQ(EventsJson("a<GetEmail><Comment:\"x\">"),
        R"({"events":[{"message":256,"paramL":65,"paramH":0,"time":0},)"
        R"({"message":257,"paramL":65,"paramH":0,"time":0},)"
        R"({"message":1051,"paramL":0,"paramH":null,"time":0},)"
        R"({"message":1043,"paramL":0,"paramH":"\"x\"","time":0}]})");
    // An empty text still produces the wrapping object, with an empty array.
    EXPECT_EQ(EventsJson(""), R"({"events":[]})");
}

// The JSON leaves in blocks: a text whose JSON is many blocks long comes out whole, with
// one comma between each two events and none lost or doubled where a block ends.
TEST(TvxTextCommands, LongTextsComeOutWhole)
{
    const std::string down = R"({"message":256,"paramL":65,"paramH":0,"time":0})";
    const std::string up = R"({"message":257,"paramL":65,"paramH":0,"time":0})";
    // Each press gives two 47-byte objects plus commas, about 96 bytes per press. That is roughly
    // 1.9 MB in all, or some thirty 64 KiB blocks.
    const size_t presses = 20000;
    std::string expected = R"({"events":[)";
    for (size_t i = 0; i < presses; ++i)
        expected += (i > 0 ? "," : "") + down + "," + up;
    expected += "]}";
    EXPECT_EQ(EventsJson(std::string(presses, 'a')), expected);
}

} // namespace
} // namespace tavrik::editor
