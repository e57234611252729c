/*
 * Checks the macro text writer against the US key names and a fake layout. It covers how each kind
 * of key, mouse and command event is written, how Shift and the other modifiers are tracked within
 * and across calls, the three FormatEventList modes and the single-value helpers. Round-trip tests
 * send text through ParseMacroText and back through FormatEventList, and send recorded events
 * through the writer and then the reader, to check that the two directions agree.
 */
#include "editor/macro_text_writer.h"

#include "editor/macro_text_reader.h"
#include "editor/macro_text_test_support.h"
#include "platform/testing/fake_key_names.h"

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

// Starts from non-empty text and position 0, so each case also checks that Whole clears the old
// text and moves the position to the end.
std::string Format(const Evs &events)
{
    const macros::EventList list = testing::ListOf(events);
    std::string text = "old text";
    size_t position = 0;
    FormatEventList(Keys(), list, FormatMode::Whole, text, position);
    EXPECT_EQ(position, text.size());
    return text;
}

// Like ShiftedPress, but it wraps any list of events, so several keys share one Shift hold.
Evs ShiftHeld(const Evs &inner)
{
    return Join({{{256, 16, 0}}, inner, {{257, 16, 0}}});
}

TEST(MacroTextWriter, KeyEvents)
{
    // Each case is a list of events and the exact text Whole mode must give. The cases cover Shift
    // spelling, Enter followed by key 0, packet characters with and without a character, bracketed
    // and fixed keys, keys with no US name that write nothing, and modifiers whose paramH is never
    // read.
    const struct {
        Evs events;
        const char *text;
    } cases[] = {
        {Join({ShiftedPress('H'), Press('E'), Press('L'), Press('L'), Press('O')}), "<Shift Down>h<Shift Up>ello"},
        {Join({Press(13), Press(0)}), "\r\n"},
        // An auto-repeated Shift shows once.
        {{{256, 16, 0}, {256, 16, 0}, {256, 16, 0}, {256, 'A', 0}, {257, 'A', 0}, {257, 16, 0}},
            "<Shift Down>a<Shift Up>"},
        {ShiftHeld(Press(' ')), "<Shift Down><Space><Shift Up>"},
        {ShiftHeld(Press(36)), "<Shift Down><Home><Shift Up>"},
        {ShiftHeld(Press(116)), "<Shift Down><F5><Shift Up>"},
        {ShiftHeld(Press('1')), "<Shift Down>1<Shift Up>"},
        // The packet key is its character, whatever Shift does; without one it is nothing.
        {Join({Press(0xE9E7), ShiftHeld(Press(0x20ACE7))}), "\xC3\xA9<Shift Down>\xE2\x82\xAC<Shift Up>"},
        {Press(0xE7), ""},
        {ShiftHeld(Press(13)), "<Shift Down>\r\n<Shift Up>"},
        {Press(97), "<Num 1>"},
        {Press(124), "<F13>"},
        {Press(135), "<F24>"},
        {Press(12), "<Num 5>"},
        {Press(106), "<Num *>"},
        {Press(110), "<Num Del>"},
        {Press(111), "</>"},
        {Press(144), "<Num Lock>"},
        {Press(145), "<Scroll Lock>"},
        {Press(44), "<PrtSc>"},
        {Press(8), "<Backspace>"},
        {Press(9), "<Tab>"},
        {Press(19), "<Pause>"},
        {Press(20), "<Caps Lock>"},
        {Press(27), "<Esc>"},
        {Press(3), "<Break>"},
        {Press(93), "<Apps>"},
        {Press(45), "<Insert>"},
        {Press(46), "<Delete>"},
        {Press(33), "<Page Up>"},
        {Press(' '), " "},
        {Press(0xBA), ";"},
        {Press(0xDC), "\\"},
        {Press(108), ""},
        {Press(0xFF), ""},
        {{{260, 18, 0x41380001}, {260, 'A', 0}, {261, 'A', 0}, {261, 18, 0}}, "<Alt Down>a<Alt Up>"},
        {{{256, 17, 0}, {256, 17, 0}, {256, 'C', 0}, {257, 'C', 0}, {257, 17, 0}}, "<Ctrl Down>c<Ctrl Up>"},
        {{{257, 17, 0}}, "<Ctrl Up>"},
        // Only the low 8 bits of paramL name the key; other key messages count as presses.
        {{{256, 0x1E0041, 0}}, "a"},
        {{{258, 'B', 0}}, "b"},
    };
    // The failure message prints the events through the Ev output operator, so a failing case
    // shows its numbers.
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.events), c.text) << ::testing::PrintToString(c.events);
}

TEST(MacroTextWriter, MouseAndCommandEvents)
{
    // The mouse cases exercise the name lookup and the signed params, and the command cases give
    // each string-carrying code with its text. The last case lists codes that have no words and
    // must give empty text.
    const struct {
        Evs events;
        const char *text;
    } cases[] = {
        {{{513, 100, 200}}, "<Left Button Down (100, 200)>"},
        {{{519, 1, 2}}, "<Middle Button Down (1, 2)>"},
        {{{515, 3, 4}}, "<Left Button Double Click (3, 4)>"},
        {{{512, 0xFFFFFFFF, 7}}, "<Mouse Move (-1, 7)>"},
        {{{1035, 250, 0}}, "<Delay (250)>"},
        {{{1035, 1000, 5000}}, "<Delay (1000-5000)>"},
        {{{1036, 0, 0, "Beep"}}, "<Sound:Beep>"},
        {{{1037, 0, 0, "MM/DD/YY"}}, "<Datetime:MM/DD/YY>"},
        {{{1038, 0, 0, "A(Title)"}}, "<Activate:A(Title)>"},
        {{{1039, 0, 0, "f.txt"}}, "<Include:f.txt>"},
        {{{1040, 0, 0, "(1)(2)(Go)"}}, "<Pause:(1)(2)(Go)>"},
        {{{1043, 0, 0, " hi"}}, "<Comment: hi>"},
        {{{1045, 0, 0, "(a)(b)"}}, "<CallDLL:(a)(b)>"},
        {{{1046, 0, 0, "(t)(d)"}}, "<CallMacro:(t)(d)>"},
        {{{1047, 0, 0, "(Name)"}}, "<EnterData:(Name)>"},
        {{{1048, 0, 0, "(Logoff)()"}}, "<Reboot:(Logoff)()>"},
        {{{1049, 0, 0, "(a)(b)(c)(d)"}}, "<Email:(a)(b)(c)(d)>"},
        {{{1050, 0, 0, "(Copy)(a)(b)"}}, "<FileIO:(Copy)(a)(b)>"},
        {{{1051, 0, 0}}, "<GetEmail>"},
        {{{1053, 0, 2}}, "<MouseClick:(2)>"},
        {{{1041, 1, 2}, {1042, 1, 2}, {1044, 1, 2}, {1052, 1, 2}, {9999, 1, 2}}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.events), c.text) << ::testing::PrintToString(c.events);
}

TEST(MacroTextWriter, ShiftDoesNotChangeNavigationKeysWhateverTheLayoutCallsThem)
{
    // Key names as a layout gives them without the extended-key bit.
    const platform::testing::FakeKeyNames keys(
        {{33, "Num 9"}, {36, "Num 7"}, {45, "Num 0"}, {46, "Num Del"}, {'A', "A"}, {'1', "1"}, {112, "F1"}});
    // Shift wraps the navigation keys, a letter, a digit and a function key. The navigation keys
    // must ignore the fake keypad names and use their fixed texts, while the others go through the
    // shift path.
    const macros::EventList list = testing::ListOf(
        ShiftHeld(Join({Press(33), Press(36), Press(45), Press(46), Press('A'), Press('1'), Press(112)})));
    std::string text;
    size_t position = 0;
    FormatEventList(keys, list, FormatMode::Whole, text, position);
    // A becomes a, 1 stays bare as a one-character name, and F1 is bracketed because its name is
    // longer.
    EXPECT_EQ(text, "<Shift Down><Page Up><Home><Insert><Delete>a1<F1><Shift Up>");
}

TEST(MacroTextWriter, InsertAndAppendModes)
{
    // Each run of this list writes <Shift Down>x<Shift Up>y, which is 24 characters.
    const macros::EventList list = testing::ListOf(Join({ShiftedPress('X'), Press('Y')}));
    std::string text = "abcd";
    size_t position = 2;
    FormatEventList(Keys(), list, FormatMode::Insert, text, position);
    EXPECT_EQ(text, "ab<Shift Down>x<Shift Up>ycd");
    // The position ends right after the 24 inserted characters, at 26, where cd begins.
    EXPECT_EQ(text.substr(position), "cd");

    // A position past the end counts as the end, so this run appends.
    position = 100;
    FormatEventList(Keys(), list, FormatMode::Insert, text, position);
    EXPECT_EQ(text, "ab<Shift Down>x<Shift Up>ycd<Shift Down>x<Shift Up>y");
    EXPECT_EQ(position, text.size());

    text = "ab";
    // Append ignores the incoming position and still leaves it at the end.
    position = 0;
    FormatEventList(Keys(), list, FormatMode::Append, text, position);
    EXPECT_EQ(text, "ab<Shift Down>x<Shift Up>y");
    EXPECT_EQ(position, text.size());

    // Every call starts with the modifiers released.
    const macros::EventList shiftOnly = testing::ListOf({{256, 16, 0}});
    text.clear();
    FormatEventList(Keys(), shiftOnly, FormatMode::Append, text, position);
    FormatEventList(Keys(), shiftOnly, FormatMode::Append, text, position);
    // Each call has its own state, so the second lone Shift down is written again rather than
    // taken as a repeat.
    EXPECT_EQ(text, "<Shift Down><Shift Down>");
}

TEST(MacroTextWriter, KeyEventStatesCarryOverBetweenCalls)
{
    // One state is shared by hand across calls, which is what callers of FormatKeyEvent must do.
    ModifierState state;
    const tagEVENTMSG shiftDown{256, 16, 0, 0, nullptr, nullptr};
    const tagEVENTMSG shiftUp{257, 16, 0, 0, nullptr, nullptr};
    const tagEVENTMSG space{256, 32, 0, 0, nullptr, nullptr};
    EXPECT_EQ(FormatKeyEvent(Keys(), shiftDown, state), "<Shift Down>");
    EXPECT_TRUE(state.shiftDown);
    // A second Shift down while the state is still held writes nothing.
    EXPECT_EQ(FormatKeyEvent(Keys(), shiftDown, state), "");
    // With Shift held, the space key takes the shift path and is written in brackets.
    EXPECT_EQ(FormatKeyEvent(Keys(), space, state), "<Space>");
    EXPECT_EQ(FormatKeyEvent(Keys(), shiftUp, state), "<Shift Up>");
    EXPECT_FALSE(state.shiftDown);
    // After the release, the same key gives the fixed plain space.
    EXPECT_EQ(FormatKeyEvent(Keys(), space, state), " ");
}

TEST(MacroTextWriter, KeyAndDelayTexts)
{
    // KeyText does no lowering, so A stays a capital with or without Shift.
    EXPECT_EQ(KeyText(Keys(), 'A', false), "A");
    EXPECT_EQ(KeyText(Keys(), 'A', true), "A");
    EXPECT_EQ(KeyText(Keys(), '1', true), "1");
    EXPECT_EQ(KeyText(Keys(), 32, true), "<Space>");
    EXPECT_EQ(KeyText(Keys(), 33, true), "<Page Up>");
    EXPECT_EQ(KeyText(Keys(), 16, false), "<Shift Down>");
    // With Shift the layout name is used, so 16 writes <Shift> rather than its fixed text.
    EXPECT_EQ(KeyText(Keys(), 16, true), "<Shift>");
    // Key 0 has no name and writes nothing.
    EXPECT_EQ(KeyText(Keys(), 0, true), "");
    EXPECT_EQ(DelayText(250, 0), "Delay (250)");
    EXPECT_EQ(DelayText(1000, 5000), "Delay (1000-5000)");
    EXPECT_EQ(DelayText(-1, 0), "Delay (-1)");
    // A negative upper bound is non-zero, so it is written after the dash, giving two dashes.
    EXPECT_EQ(DelayText(0, -3), "Delay (0--3)");
    // The int32_t extremes fill the digit buffer to its longest output.
    EXPECT_EQ(DelayText(2147483647, -2147483647 - 1), "Delay (2147483647--2147483648)");
}

TEST(MacroTextRoundTrip, WrittenTextReadsBackToTheSameText)
{
    // Each text must come back byte for byte after a parse followed by a Whole format.
    const char *texts[] = {
        "<Shift Down>h<Shift Up>ello world",
        "\r\n",
        "line one\r\nline two",
        "<Comment: This macro types 'hello world'><Shift Down>h<Shift Up>ello world<Sound:Beep>",
        "<Delay (1000-5000)><Delay (250)>",
        "<Left Button Down (100, 200)><Left Button Up (100, 200)><Mouse Move (0, 7)>",
        "<Right Button Down (1, 2)><Right Button Up (1, 2)>",
        "<Pause:(10)(20)(Wait)>",
        "<Alt Down>f<Alt Up>x",
        "<Ctrl Down>c<Ctrl Up>",
        "<Tab><Backspace><Esc><F1><F12><Pause><Home><End><Insert><Delete><Up><Down><Left><Right>",
        "<Page Up><Page Down><Caps Lock><Scroll Lock><Num Lock><Break><Apps><PrtSc>",
        "<Sound:W(a.wav)><MouseClick:(3)><GetEmail><Datetime:DDst><Include:x.txt>",
        "<Activate:X(Title)(prog)()(/tmp)(2)><CallDLL:(l)(f)><CallMacro:(t)(d)><EnterData:(Name)>",
        "<Reboot:(Restart)()><Email:(a)(b)(c)(d)><FileIO:(Rename)(a)(b)>",
        "1234567890-=[]\\;',./`",
        "<Shift Down>1<Shift Up>",
    };
    for (const char *text : texts) {
        macros::EventList list;
        // ASSERT stops the test at the first text that fails to parse.
        ASSERT_TRUE(ParseMacroText(Keys(), text, list));
        std::string written;
        size_t position = 0;
        FormatEventList(Keys(), list, FormatMode::Whole, written, position);
        EXPECT_EQ(written, text);
    }
}

TEST(MacroTextRoundTrip, RecordedEventsReadBackWithTimeZero)
{
    // The times are non-zero and Shift is pressed twice, to check that the writer drops times and
    // repeated presses.
    const Evs recorded = {{256, 16, 0, "", 10}, {256, 16, 0, "", 40}, {256, 'H', 0, "", 50}, {257, 'H', 0, "", 60},
        {257, 16, 0, "", 70}, {256, 'I', 0, "", 80}, {257, 'I', 0, "", 90}, {256, 13, 0, "", 95}, {257, 13, 0, "", 96},
        {260, 18, 0x41380001, "", 100}, {260, 'F', 0, "", 110}, {261, 'F', 0, "", 120}, {261, 18, 0, "", 130},
        {513, 100, 200, "", 140}, {514, 100, 200, "", 150}, {1035, 500, 0, "", 0}, {1041, 1, 1, "", 0},
        {1043, 0, 0, "note", 0}};
    // Writes the events as text, then reads that text back.
    const Evs read = Parse(Format(recorded));
    Evs expected;
    // Text carries no times and code 1041 has no words, so the expected list has time 0 everywhere
    // and leaves that event out.
    for (Ev ev : recorded) {
        ev.time = 0;
        if (ev.message != 1041)
            expected.push_back(ev);
    }
    // The repeated Shift press shows once and reads back once; the Enter press reads back
    // as Enter followed by key 0 from the line feed.
    expected.erase(expected.begin() + 1);
    // After index 1 is removed, the Enter press and release sit at 6 and 7, so the key 0 pair goes
    // in at 8.
    expected.insert(expected.begin() + 8, {{256, 0, 0}, {257, 0, 0}});
    // The Alt press keeps its recorded paramH, and the keys under Alt keep their sys-key messages,
    // so the reader must rebuild both from the text alone.
    EXPECT_EQ(read, expected);
}

TEST(MacroTextWriter, TextBeyondTheUsTableReadsBackAsItWasWritten)
{
    const std::string text = "caf\xC3\xA9 na\xC3\xAFve 5\xE2\x82\xAC \xC3\xB1 \xC3\xBC \xC3\x9F\t<Tab>";
    macros::EventList list;
    ASSERT_TRUE(ParseMacroText(testing::Keys(), text, list));
    std::string written;
    size_t position = 0;
    FormatEventList(testing::Keys(), list, FormatMode::Whole, written, position);
    // Everything comes back as it was written except the literal tab, which is written as <Tab>,
    // like the bracketed tab after it.
    EXPECT_EQ(written, "caf\xC3\xA9 na\xC3\xAFve 5\xE2\x82\xAC \xC3\xB1 \xC3\xBC \xC3\x9F<Tab><Tab>");
}

} // namespace
} // namespace tavrik::editor
