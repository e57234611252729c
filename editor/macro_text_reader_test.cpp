#include "editor/macro_text_reader.h"

#include "editor/macro_text_tables.h"
#include "editor/macro_text_test_support.h"

#include <gtest/gtest.h>

namespace tavrik::editor {
namespace {

using testing::Ev;
using testing::Evs;
using testing::Join;
using testing::Keys;
using testing::Parse;
using testing::Press;
using testing::ShiftedPress;

// What a text gives when none of it forms a tag: each character typed on its own.
Evs Typed(std::string_view text)
{
    Evs all;
    for (char c : text) {
        const Evs one = Parse(std::string_view(&c, 1));
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

constexpr uint32_t kComma = 0xBC;
constexpr uint32_t kPeriod = 0xBE;

TEST(MacroTextReader, CharactersBecomeKeyStrokes)
{
    const struct {
        const char *text;
        Evs events;
    } cases[] = {
        {"a", Press('A')}, {"A", ShiftedPress('A')},
        {"Hello", Join({ShiftedPress('H'), Press('E'), Press('L'), Press('L'), Press('O')})}, {"!", ShiftedPress('1')},
        {"1", Press('1')}, {"=", Press(0xBB)}, {"+", ShiftedPress(0xBB)}, {"\"", ShiftedPress(0xDE)},
        {"~", ShiftedPress(0xC0)}, {"<", ShiftedPress(kComma)}, {">", ShiftedPress(kPeriod)}, {" ", Press(32)},
        // A line break is an Enter press (from the CR) and a press of key 0 (from the LF).
        {"\r\n", Join({Press(13), Press(0)})},
        // A tab character is the Tab key; a character beyond ASCII is the packet key with
        // its code point; a byte that starts no UTF-8 character is key 0 wrapped in Shift.
        {"\t", Press(9)}, {"\xC3\xA9", Press(0xE9E7)}, {"\xE2\x82\xAC", Press(0x20ACE7)},
        {"\xF0\x9F\x98\x80", Press(0x1F600E7)}, {"\xC3", ShiftedPress(0)},
        {"\xC3(", Join({ShiftedPress(0), ShiftedPress('9')})},
        {"\xC0\xAF", Join({ShiftedPress(0), ShiftedPress(0)})}, // an overlong "/"
        {"\xED\xA0\x80", Join({ShiftedPress(0), ShiftedPress(0), ShiftedPress(0)})}, // a surrogate
    };
    for (const auto &c : cases)
        EXPECT_EQ(Parse(c.text), c.events) << c.text;
}

TEST(MacroTextReader, KeyTagsPressTheirKey)
{
    const struct {
        const char *text;
        Evs events;
    } cases[] = {
        {"<Tab>", Press(9)},
        {"<Backspace><Esc>", Join({Press(8), Press(27)})},
        {"<F12>", Press(123)},
        {"<Pause>", Press(19)},
        {"<Num Lock>", Press(144)},
        {"<Page Down>", Press(34)},
        {"< >", Press(32)},
        {"<\r\n>", Press(13)},
        {"<Shift Down>h<Shift Up>", {{256, 16, 0}, {256, 'H', 0}, {257, 'H', 0}, {257, 16, 0}}},
        // No Shift tracking between tokens: the capital still brings its own Shift.
        {"<Shift Down>H<Shift Up>", Join({{{256, 16, 0}}, ShiftedPress('H'), {{257, 16, 0}}})},
        {"<Ctrl Down>c<Ctrl Up>", {{256, 17, 0}, {256, 'C', 0}, {257, 'C', 0}, {257, 17, 0}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Parse(c.text), c.events) << c.text;
}

TEST(MacroTextReader, AltHeldMakesSystemKeyMessages)
{
    const Ev altDown{260, 18, 0x41380001};
    const Ev altUp{261, 18, 0};
    EXPECT_EQ(Parse("<Alt Down>a<Alt Up>"), (Evs{altDown, {260, 'A', 0}, {261, 'A', 0}, altUp}));
    EXPECT_EQ(Parse("<Alt Down>A<Alt Up>b"),
        (Evs{altDown, {260, 16, 0}, {260, 'A', 0}, {261, 'A', 0}, {261, 16, 0}, altUp, {256, 'B', 0}, {257, 'B', 0}}));
    EXPECT_EQ(Parse("<Alt Down><Ctrl Up>"), (Evs{altDown, {261, 17, 0}}));
}

TEST(MacroTextReader, CommandAndMouseTags)
{
    const struct {
        const char *text;
        Evs events;
    } cases[] = {
        {"<Delay (250)>", {{1035, 250, 0}}},
        {"<Delay (1000-5000)>", {{1035, 1000, 5000}}},
        {"<Delay (120000)>", {{1035, 120000, 0}}},
        {"<Delay ( 7 )>", {{1035, 7, 0}}},
        {"<Delay (3000000000)>", {{1035, 2147483647, 0}}},
        {"<Left Button Down (100, 200)>", {{513, 100, 200}}},
        // y is read two characters after the comma: "00)".
        {"<Left Button Down (100,200)>", {{513, 100, 0}}},
        {"<Mouse Move (0, 0)>", {{512, 0, 0}}},
        {"<Left Button Up (1, 2)>", {{514, 1, 2}}},
        {"<Right Button Down (3, 4)>", {{516, 3, 4}}},
        {"<Right Button Up (5, 6)>", {{517, 5, 6}}},
        // x travels as 16 bits.
        {"<Mouse Move (70000, 5)>", {{512, 70000 & 0xFFFF, 5}}},
        {"<Comment: hi>", {{1043, 0, 0, " hi"}}},
        {"<Pause:(10)(20)(Wait)>", {{1040, 0, 0, "(10)(20)(Wait)"}}},
        {"<Sound:Beep>", {{1036, 0, 0, "Beep"}}},
        {"<Sound:W(chime.wav)>", {{1036, 0, 0, "W(chime.wav)"}}},
        {"<Sound:(chime.wav)>", {{1036, 0, 0, "(chime.wav)"}}},
        {"<Include:notes.txt>", {{1039, 0, 0, "notes.txt"}}},
        {"<Datetime:MM/DD/YY>", {{1037, 0, 0, "MM/DD/YY"}}},
        {"<Activate:A(Untitled - Notepad)>", {{1038, 0, 0, "A(Untitled - Notepad)"}}},
        {"<CallDLL:(lib.so)(run)>", {{1045, 0, 0, "(lib.so)(run)"}}},
        {"<CallMacro:(Ctrl + A)(Greeting)>", {{1046, 0, 0, "(Ctrl + A)(Greeting)"}}},
        {"<EnterData:(Name)>", {{1047, 0, 0, "(Name)"}}},
        {"<Reboot:(Restart)()>", {{1048, 0, 0, "(Restart)()"}}},
        {"<Email:(to)(from)(subject)(body)>", {{1049, 0, 0, "(to)(from)(subject)(body)"}}},
        {"<FileIO:(Delete)(/tmp/x)>", {{1050, 0, 0, "(Delete)(/tmp/x)"}}},
        {"<GetEmail>", {{1051, 0, 0}}},
        {"<GetEmailX>", {{1051, 0, 0}}},
        {"<MouseClick:(2)>", {{1053, 0, 2}}},
        {"<MouseClick:(12)>", {{1053, 0, 1}}},
        {"x<Delay (5)>y", Join({Press('X'), {{1035, 5, 0}}, Press('Y')})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Parse(c.text), c.events) << c.text;
}

TEST(MacroTextReader, TextThatIsNoTagIsTyped)
{
    const char *texts[] = {
        "<Enter>",
        "<Space>",
        "<Num 1>",
        "<F13>",
        "<Middle Button Down (1, 2)>",
        "<Left Button Double Click (1, 2)>",
        "<Mouse Move (-5, 10)>",
        "<Mouse Move (5, 10>",
        "<Mouse Move (5,>",
        "<Mouse Move 5, 10>",
        "<Delay (-5)>",
        "<Delay 5>",
        "<Pause:10>",
        "<Sound:x.wav>",
        "<Include>",
        "<MouseClick>",
        "<MouseClick:>",
        "<MouseClick:5>",
        "<tab>",
        "<shift down>",
    };
    for (const char *text : texts)
        EXPECT_EQ(Parse(text), Typed(text)) << text;
    // The "<" and ">" of a tag that is not one type Shift with the comma and period keys.
    EXPECT_EQ(Parse("<>"), Join({ShiftedPress(kComma), ShiftedPress(kPeriod)}));
}

TEST(MacroTextReader, TagsEndAtTheFirstClosingBracketBeforeAnotherOpening)
{
    EXPECT_EQ(Parse("<abc"), Join({ShiftedPress(kComma), Press('A'), Press('B'), Press('C')}));
    EXPECT_EQ(Parse("<abc<Tab>"), Join({ShiftedPress(kComma), Press('A'), Press('B'), Press('C'), Press(9)}));
    EXPECT_EQ(Parse("<<Tab>>"), Join({ShiftedPress(kComma), Press(9), ShiftedPress(kPeriod)}));
    // A comment ends at its first ">".
    EXPECT_EQ(Parse("<Comment:a>b>"), Join({{{1043, 0, 0, "a"}}, Press('B'), ShiftedPress(kPeriod)}));
}

TEST(MacroTextReader, NextTokenMovesPastWhatItRead)
{
    const std::string_view text = "<Tab><x>y";
    size_t position = 0;
    MacroToken token = NextMacroToken(Keys(), text, position);
    EXPECT_EQ(token.keyCode, 9);
    EXPECT_EQ(position, 5u);
    token = NextMacroToken(Keys(), text, position);
    EXPECT_EQ(token.keyCode, static_cast<int32_t>(kComma));
    EXPECT_TRUE(token.shiftFlag);
    EXPECT_EQ(position, 6u);

    const std::optional<MacroToken> release = ParseTag("Alt Up");
    ASSERT_TRUE(release.has_value());
    EXPECT_EQ(release->keyCode, ReleaseCode::Alt);
    const std::optional<MacroToken> comment = ParseTag("Comment:x");
    ASSERT_TRUE(comment.has_value());
    EXPECT_EQ(comment->text, "x");
    EXPECT_FALSE(ParseTag("Activate").has_value());
}

TEST(MacroTextReader, ReplacesTheEventsButKeepsTheSettings)
{
    macros::EventList list = testing::ListOf({{1043, 0, 0, "old"}, {256, 65, 0}});
    list.speed = 7;
    list.windowFilter = "Notepad";
    ASSERT_TRUE(ParseMacroText(Keys(), "b", list));
    EXPECT_EQ(testing::Values(list), Press('B'));
    EXPECT_EQ(list.speed, 7);
    EXPECT_EQ(list.windowFilter, "Notepad");
    ASSERT_TRUE(ParseMacroText(Keys(), "", list));
    EXPECT_TRUE(list.empty());
}

// A kept text may stand for a macro only when it reads back to the macro's events.
TEST(MacroTextReader, TextReadsAsTheEventsItGivesOnceStored)
{
    const std::string greeting = "<Comment: Hi>Hello!\rToday is <Datetime:WDAY>.\r";
    macros::EventList events;
    ASSERT_TRUE(ParseMacroText(Keys(), greeting, events));
    macros::EventList recorded = testing::ListOf({{256, 65, 0}, {257, 65, 0}});
    recorded.at(1).time = 40;
    const struct {
        const char *text;
        const macros::EventList &events;
        bool reads;
    } cases[] = {
        {"<Comment: Hi>Hello!\rToday is <Datetime:WDAY>.\r", events, true},
        // A line break is the Enter key and a key the file does not keep.
        {"<Comment: Hi>Hello!\r\nToday is <Datetime:WDAY>.\r\n", events, true},
        {"<Comment: Hi><Shift Down>h<Shift Up>ello!\rToday is <Datetime:WDAY>.\r", events, true},
        {"Plays into whatever window has the focus.\nEdit it to see its macro text.\n", events, false},
        {"<Comment: Hi>Hello!\rToday is <Datetime:WDAY>.", events, false},
        {"<Comment: Hi >Hello!\rToday is <Datetime:WDAY>.\r", events, false}, {"", events, false},
        {"a", recorded, false}, // recorded events keep their times
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextReadsAs(Keys(), c.text, c.events), c.reads) << c.text;
}

// The count sizes the list before the events are made (reusing what it found for a
// character it has seen), and the one-at-a-time reading feeds the tvx tool: both must
// agree with the list, event for event.
TEST(MacroTextReader, CountAndOneAtATimeReadingAgreeWithTheList)
{
    using namespace std::string_view_literals;
    const std::string_view texts[] = {
        ""sv,
        "The Fox!\r\n\t ~"sv,
        "aAa!a!<Alt Down>aA!<Alt Up>\r\n\r\n<<a<>a"sv,
        "<Alt Down>A<Alt Up>b<Ctrl Down>c<Ctrl Up><Shift Down>h<Shift Up>"sv,
        "<Delay (1000-5000)><Mouse Move (70000, 5)><Left Button Down (100,200)>"sv,
        "<Comment: hi><GetEmail><Pause:(10)(20)(Wait)><Sound:Beep>"sv,
        "<Comment:a\0b>"sv,
        "\xC3\xA9\xE2\x82\xAC\xC3(\xED\xA0\x80"sv,
        "<><abc<<Tab>><Comment:a>b><"sv,
        "\nline\nends\r\non Linux\n"sv,
    };
    for (const std::string_view text : texts) {
        macros::EventList list;
        ASSERT_TRUE(ParseMacroText(Keys(), text, list));
        EXPECT_EQ(MacroTextEventCount(Keys(), text), list.size()) << text;
        Evs streamed;
        EXPECT_TRUE(ForEachMacroTextEvent(Keys(), text, [&](const tagEVENTMSG &event) {
            streamed.push_back({event.message, event.paramL, event.paramH, std::string(macros::EventText(event))});
        }));
        EXPECT_EQ(streamed, testing::Values(list)) << text;
    }
}

// Text written on Linux ends its lines with a line feed alone: each is the line break that
// CR LF is, an Enter press and all.
TEST(MacroTextReader, ALineFeedAloneIsALineBreak)
{
    const struct {
        const char *lf;
        const char *crlf;
    } cases[] = {
        {"a\nb", "a\r\nb"}, {"\n", "\r\n"}, {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"<Tab>\n<Delay (5)>\n", "<Tab>\r\n<Delay (5)>\r\n"}, {"a\r\nb", "a\r\nb"}, // CR LF reads as before
        {"a\r\r\nb", "a\r\r\nb"}, // a CR alone stays an Enter press of its own
    };
    for (const auto &c : cases) {
        macros::EventList lf;
        macros::EventList crlf;
        ASSERT_TRUE(ParseMacroText(Keys(), c.lf, lf));
        ASSERT_TRUE(ParseMacroText(Keys(), c.crlf, crlf));
        EXPECT_EQ(testing::Values(lf), testing::Values(crlf)) << c.lf;
    }
}

TEST(MacroTextTables, UnshiftedCharacters)
{
    EXPECT_EQ(UnshiftedChar('!'), "1");
    EXPECT_EQ(UnshiftedChar('|'), "\\");
    EXPECT_EQ(UnshiftedChar('"'), "'");
    EXPECT_EQ(UnshiftedChar('@'), "2");
    EXPECT_EQ(UnshiftedChar('a'), "");
    EXPECT_EQ(UnshiftedChar('1'), "");
    EXPECT_EQ(UnshiftedChar('\0'), "");
    EXPECT_EQ(UnshiftedChar('\xFF'), "");
}

TEST(MacroTextTables, MessageNamesUseTheLowSixteenBits)
{
    EXPECT_EQ(MouseMessageName(513), "Left Button Down");
    EXPECT_EQ(MouseMessageName(521), "Middle Button Double Click");
    EXPECT_EQ(MouseMessageName(786), "Hot Key");
    EXPECT_EQ(MouseMessageName(0x10000 + 512), "Mouse Move");
    EXPECT_EQ(MouseMessageName(522), "");
    EXPECT_EQ(MouseMessageName(1035), "");
}

} // namespace
} // namespace tavrik::editor
