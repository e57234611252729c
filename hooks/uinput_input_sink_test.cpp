#include "uinput_input_sink.h"

#include "editor/macro_text_reader.h"
#include "hooks/playback_loop.h"
#include "hooks/testing/recording_input_sink.h"
#include "macros/event_list.h"
#include "platform/evdev/layout_keyboard.h"
#include "platform/evdev/testing/kernel_events.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavrik::hooks {
namespace {

using platform::evdev::testing::Event;
using platform::evdev::testing::KeyFrame;
using platform::evdev::testing::ReadEvents;

class NoActions final : public PlaybackActions {
public:
    void carryOut(const playback::SpecialEvent & /*event*/) override { }
    void skip(const playback::SpecialEventError & /*error*/) override { }
    void progress(uint32_t /*percent*/) override { }
    void pointerAt(int /*x*/, int /*y*/) override { }
    void sent(const tagEVENTMSG & /*event*/) override { }
};

struct Played {
    std::vector<input_event> keyboard;
    std::vector<input_event> pointer;
    std::set<char32_t> refused;
    std::optional<std::string> failure;
};

// Plays a macro text through the uinput sink on the layout and reads what the two virtual
// devices were given.
Played Play(const std::string &layout, std::string_view text, bool closePointerFirst = false)
{
    macros::EventList list;
    EXPECT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), text, list));
    list.speed = 11;
    const std::unique_ptr<platform::evdev::Keymap> keymap = platform::evdev::Keymap::compile({"", "", layout, "", ""});
    int keyboardPipe[2];
    int pointerPipe[2];
    EXPECT_EQ(::pipe2(keyboardPipe, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(pointerPipe, O_CLOEXEC), 0);
    if (closePointerFirst)
        ::close(pointerPipe[0]);
    Played played;
    {
        platform::evdev::UinputWriter writer(keyboardPipe[1], pointerPipe[1]);
        platform::evdev::LayoutKeyboard keyboard(*keymap);
        UinputInputSink sink(writer);
        testing::SteppedClock clock;
        NoActions actions;
        const TkEventList view = list.playbackView();
        PlaybackLoop loop(view, 0, sink, keyboard, clock, actions);
        loop.run();
        played.refused = keyboard.refused();
        played.failure = writer.failure();
    }
    played.keyboard = ReadEvents(keyboardPipe[0]);
    ::close(keyboardPipe[0]);
    if (!closePointerFirst) {
        played.pointer = ReadEvents(pointerPipe[0]);
        ::close(pointerPipe[0]);
    }
    return played;
}

constexpr uint16_t kLevelThree = 84;

struct Record {
    uint16_t type;
    uint16_t code;
    int32_t value;
    bool operator==(const Record &) const = default;
};

std::vector<Record> Records(const std::vector<input_event> &events)
{
    std::vector<Record> records;
    for (const input_event &event : events)
        records.push_back({event.type, event.code, event.value});
    return records;
}

std::vector<Record> Keys(std::initializer_list<std::pair<uint16_t, int32_t>> keys)
{
    std::vector<Record> records;
    for (const auto &[code, value] : keys) {
        records.push_back({EV_KEY, code, value});
        records.push_back({EV_SYN, SYN_REPORT, 0});
    }
    return records;
}

TEST(UinputInputSinkTest, TypesByMeaningOnTheUsersLayoutOneFramePerKey)
{
    struct Case {
        const char *layout;
        const char *text;
        std::vector<Record> expected;
    };
    const Case cases[] = {
        {"us", "aA;",
            Keys({{KEY_A, 1}, {KEY_A, 0}, {KEY_LEFTSHIFT, 1}, {KEY_A, 1}, {KEY_A, 0}, {KEY_LEFTSHIFT, 0},
                {KEY_SEMICOLON, 1}, {KEY_SEMICOLON, 0}})},
        // On a German keyboard "y@;" is the key left of X, AltGr with Q, Shift with the comma.
        // The level-three key is the keymap's own (<LVL3>, kernel code 84), which every
        // layout of the evdev rules has, rather than the right Alt that some lack.
        {"de", "y@;",
            Keys({{KEY_Z, 1}, {KEY_Z, 0}, {kLevelThree, 1}, {KEY_Q, 1}, {KEY_Q, 0}, {kLevelThree, 0},
                {KEY_LEFTSHIFT, 1}, {KEY_COMMA, 1}, {KEY_COMMA, 0}, {KEY_LEFTSHIFT, 0}})},
        {"de", "\xC3\xBC<Ctrl Down>z<Ctrl Up>",
            Keys({{KEY_LEFTBRACE, 1}, {KEY_LEFTBRACE, 0}, {KEY_LEFTCTRL, 1}, {KEY_Y, 1}, {KEY_Y, 0},
                {KEY_LEFTCTRL, 0}})},
    };
    for (const Case &c : cases) {
        const Played played = Play(c.layout, c.text);
        EXPECT_EQ(Records(played.keyboard), c.expected) << c.layout << " " << c.text;
        EXPECT_TRUE(played.pointer.empty());
        EXPECT_TRUE(played.refused.empty());
        EXPECT_FALSE(played.failure);
    }
}

TEST(UinputInputSinkTest, CharactersTheLayoutLacksAreRefusedAndNamed)
{
    const Played played = Play("us",
        "a\xC3\xA9"
        "b\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(Records(played.keyboard), Keys({{KEY_A, 1}, {KEY_A, 0}, {KEY_B, 1}, {KEY_B, 0}}));
    EXPECT_EQ(played.refused, (std::set<char32_t>{U'é', U'€'}));
    EXPECT_EQ(platform::evdev::RefusalText(played.refused, "us"),
        "The characters \xC3\xA9, \xE2\x82\xAC are not on the keyboard layout us, so the macro was not played: "
        "through the kernel's input devices Tavrik types only what the layout has keys for.");
    EXPECT_EQ(platform::evdev::RefusalText({U'ñ'}, "de").substr(0, 57),
        "The character \xC3\xB1 is not on the keyboard layout de, so the");
    EXPECT_EQ(platform::evdev::RefusalText({}, "de"), "");
}

TEST(UinputInputSinkTest, MouseEventsMoveTheAbsolutePointerThenPressItsButtons)
{
    const Played played = Play(
        "us", "<Left Button Down (5, 6)><Left Button Up (5, 6)><Right Button Down (7, 8)><Right Button Up (7, 8)>");
    EXPECT_TRUE(played.keyboard.empty());
    const std::vector<Record> move5{{EV_ABS, ABS_X, 5}, {EV_ABS, ABS_Y, 6}, {EV_SYN, SYN_REPORT, 0}};
    const std::vector<Record> move7{{EV_ABS, ABS_X, 7}, {EV_ABS, ABS_Y, 8}, {EV_SYN, SYN_REPORT, 0}};
    std::vector<Record> expected;
    for (const std::vector<Record> &part : {move5, Keys({{BTN_LEFT, 1}}), move5, Keys({{BTN_LEFT, 0}}), move7,
             Keys({{BTN_RIGHT, 1}}), move7, Keys({{BTN_RIGHT, 0}})})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(Records(played.pointer), expected);
}

TEST(UinputInputSinkTest, ADeviceThatIsGoneIsAFailureNotACrash)
{
    // A pipe without its reader stands for the device taken away (a real device never
    // raises SIGPIPE).
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const Played played = Play("us", "a<Left Button Down (1, 1)>b<Left Button Up (1, 1)>c", true);
    ASSERT_TRUE(played.failure);
    EXPECT_NE(played.failure->find("refused input"), std::string::npos) << *played.failure;
    // Nothing is written after the failure.
    EXPECT_EQ(Records(played.keyboard), Keys({{KEY_A, 1}, {KEY_A, 0}}));
    std::signal(SIGPIPE, previous);
}

} // namespace
} // namespace tavrik::hooks
