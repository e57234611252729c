// Playback, recording and typed keys on keyboard layouts other than the US one, against a
// real X server (Xvfb with openbox) whose layout is set with setxkbmap, with the
// key-logger window as the receiving client. What counts is the text the client received.
#include "contract/event_memory.h"
#include "editor/macro_text_reader.h"
#include "hooks/testing/hook_libraries_x11_test.h"
#include "macros/event_list.h"
#include "platform/hook_libraries.h"
#include "platform/us_key_names.h"
#include "platform/x11/keyboard_layout.h"
#include "platform/x11/testing/x_server_test.h"
#include "platform/x11/testing/x_test_support.h"
#include "platform/x11/x11_connection.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace tavrik::hooks {
namespace {

using platform::x11::testing::KeyLogger;
using platform::x11::testing::StartChild;
using platform::x11::testing::WaitUntil;

// Every printable ASCII character, a Tab, an Enter, and characters the US table lacks.
const std::string kText = [] {
    std::string text;
    for (char c = 0x20; c < 0x7F; ++c)
        text += c;
    return text + "\t\r\ncaf\xC3\xA9 na\xC3\xAFve 5\xE2\x82\xAC \xC3\xB1 \xC3\xBC \xC3\x9F";
}();

// What the client receives for it: the Enter key is a carriage return.
std::string Received(std::string text)
{
    std::erase(text, '\n');
    return text;
}

class Messages {
public:
    TkMessageSink sink() { return {&Messages::post, this}; }
    bool waitForEnd(int timeoutMs = 60000)
    {
        std::unique_lock lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_ends > 0; });
    }
    std::vector<std::pair<uint32_t, uint32_t>> typed()
    {
        const std::lock_guard lock(m_mutex);
        return m_typed;
    }

private:
    static void post(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        auto *self = static_cast<Messages *>(context);
        {
            const std::lock_guard lock(self->m_mutex);
            if (message == TK_WM_PLAYBACK_EVENT && wParam == 0)
                ++self->m_ends;
            if (message == TK_WM_TYPED_KEY)
                self->m_typed.emplace_back(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
        }
        self->m_arrived.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    int m_ends = 0;
    std::vector<std::pair<uint32_t, uint32_t>> m_typed;
};

struct KeyboardState {
    unsigned group;
    unsigned lockedMods;
    unsigned mods;
    bool operator==(const KeyboardState &) const = default;
};

class LayoutPlaybackX11Test : public testing::HookLibrariesX11Test {
protected:
    void TearDown() override
    {
        HookLibrariesX11Test::TearDown();
        setLayout("us");
    }

    static void setLayout(const std::string &layout, const std::string &options = {})
    {
        std::vector<std::string> argv{"setxkbmap", "-option", ""};
        if (!options.empty())
            argv.insert(argv.end(), {"-option", options});
        argv.insert(argv.end(), {"-layout", layout});
        const pid_t pid = StartChild(argv);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << layout;
    }

    KeyboardState keyboardState()
    {
        XkbStateRec state{};
        XkbGetState(m_display.get(), XkbUseCoreKbd, &state);
        return {state.group, state.locked_mods, state.mods};
    }

    // Plays macro text (or events) into the logger; the text the logger received.
    std::string play(macros::EventList &events, KeyLogger &logger, const std::string &expected, int32_t speed = 11)
    {
        events.speed = speed;
        TkEventList view = events.playbackView();
        Messages main;
        TkMessageSink sink = main.sink();
        EXPECT_TRUE(m_libraries.installPlaybackHook(sink, view, 0, nullptr));
        EXPECT_TRUE(main.waitForEnd());
        WaitUntil([&] { return logger.typedUtf8().size() >= expected.size(); }, 5000);
        return logger.typedUtf8();
    }

    // Presses keys as a person would: each (keysym, levels) by the key code that gives
    // it on the layout now, with Shift and AltGr held around it.
    void typeByHand(const std::vector<std::pair<char32_t, uint8_t>> &strokes)
    {
        // A connection of its own reads the layout as it is now.
        const platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
        ASSERT_NE(display, nullptr);
        const KeyCode shift = XKeysymToKeycode(display.get(), XK_Shift_L);
        const KeyCode altGr = XKeysymToKeycode(display.get(), XK_ISO_Level3_Shift);
        for (const auto &[character, levels] : strokes) {
            const KeyCode keycode = XKeysymToKeycode(display.get(), static_cast<KeySym>(character));
            ASSERT_NE(keycode, 0) << static_cast<uint32_t>(character);
            if ((levels & platform::x11::kLevelShift) != 0)
                XTestFakeKeyEvent(display.get(), shift, True, CurrentTime);
            if ((levels & platform::x11::kLevelThree) != 0)
                XTestFakeKeyEvent(display.get(), altGr, True, CurrentTime);
            XTestFakeKeyEvent(display.get(), keycode, True, CurrentTime);
            XTestFakeKeyEvent(display.get(), keycode, False, CurrentTime);
            if ((levels & platform::x11::kLevelThree) != 0)
                XTestFakeKeyEvent(display.get(), altGr, False, CurrentTime);
            if ((levels & platform::x11::kLevelShift) != 0)
                XTestFakeKeyEvent(display.get(), shift, False, CurrentTime);
            XSync(display.get(), False);
        }
    }
};

TEST_F(LayoutPlaybackX11Test, MacroTextArrivesExactlyOnEveryLayoutAndTheKeyboardStateStays)
{
    struct Case {
        const char *layout;
        const char *options;
        unsigned group; // locked before playing
        unsigned lockedMods;
    };
    const Case cases[] = {
        {"us", "", 0, 0}, {"de", "", 0, 0}, {"fr", "", 0, 0}, {"gb", "", 0, 0}, {"us,de", "grp:alt_shift_toggle", 1, 0},
        {"us,de", "grp:alt_shift_toggle", 0, Mod2Mask}, // Num Lock on
    };
    for (const Case &c : cases) {
        const std::string name = std::string(c.layout) + " group " + std::to_string(c.group);
        setLayout(c.layout, c.options);
        XkbLockGroup(m_display.get(), XkbUseCoreKbd, c.group);
        XkbLockModifiers(m_display.get(), XkbUseCoreKbd, Mod2Mask, c.lockedMods);
        XSync(m_display.get(), False);
        const KeyboardState before = keyboardState();
        ASSERT_EQ(before.group, c.group) << name;

        KeyLogger logger(TAVRIK_PROGRAM_DIR, "Layout target " + name);
        ASSERT_TRUE(logger.waitUntilFocused()) << name;
        macros::EventList events;
        ASSERT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), kText, events));
        // As the program plays it: behind the modifier-reset group.
        const uint32_t reset[8][3] = {{256, 17, 0}, {260, 18, 0x41380001}, {256, 16, 0}, {260, 0, 0}, {261, 0, 0},
            {257, 17, 0}, {261, 18, 0}, {257, 16, 0}};
        for (size_t i = 0; i < 8; ++i)
            events.insert(i, macros::MakeEvent(reset[i][0], reset[i][1], reset[i][2]));
        const std::string expected = Received(kText);
        EXPECT_EQ(play(events, logger, expected), expected) << name;
        XSync(m_display.get(), False);
        EXPECT_EQ(keyboardState(), before) << name;
    }
}

TEST_F(LayoutPlaybackX11Test, WhatIsRecordedOnOneLayoutPlaysTheSameOnAnother)
{
    using platform::x11::kLevelShift;
    using platform::x11::kLevelThree;
    // "x@y;Z<é" typed on a German keyboard, then on a US one.
    const std::vector<std::pair<char32_t, uint8_t>> onGerman = {
        {U'x', 0}, {U'q', kLevelThree}, {U'y', 0}, {U',', kLevelShift}, {U'z', kLevelShift}, {U'<', 0}};
    const std::vector<std::pair<char32_t, uint8_t>> onUs = {
        {U'x', 0}, {U'2', kLevelShift}, {U'y', 0}, {U';', 0}, {U'z', kLevelShift}, {U',', kLevelShift}};
    const std::string expected = "x@y;Z<";
    for (const bool germanFirst : {true, false}) {
        setLayout(germanFirst ? "de" : "us");
        macros::EventList recorded;
        TkEventList list{};
        {
            KeyLogger logger(TAVRIK_PROGRAM_DIR, "Record target");
            ASSERT_TRUE(logger.waitUntilFocused());
            Messages notify;
            TkMessageSink sink = notify.sink();
            ASSERT_TRUE(m_libraries.installRecordHook(sink, list, true, false, 19));
            typeByHand(germanFirst ? onGerman : onUs);
            ASSERT_TRUE(WaitUntil([&] { return logger.typedUtf8().size() >= expected.size(); }));
            EXPECT_EQ(logger.typedUtf8(), expected);
            m_libraries.unhookRecordHook();
        }
        recorded.adopt(list);
        setLayout(germanFirst ? "us" : "de");
        KeyLogger logger(TAVRIK_PROGRAM_DIR, "Replay target");
        ASSERT_TRUE(logger.waitUntilFocused());
        EXPECT_EQ(play(recorded, logger, expected), expected) << (germanFirst ? "de to us" : "us to de");
    }
}

TEST_F(LayoutPlaybackX11Test, TypedKeysOnAGermanKeyboardAreReportedAsTheUsKeysThatMeanThem)
{
    using platform::x11::kLevelShift;
    using platform::x11::kLevelThree;
    setLayout("de");
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Typed target");
    ASSERT_TRUE(logger.waitUntilFocused());
    Messages notify;
    TkMessageSink sink = notify.sink();
    ASSERT_TRUE(m_libraries.installKeyboardHook(sink));
    // ";" is Shift and comma there, "@" AltGr and Q.
    typeByHand({{U',', kLevelShift}, {U'q', kLevelThree}});
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {256, 0xBA}, {257, 0xBA}, {256, 16}, {256, 0x32}, {257, 0x32}};
    ASSERT_TRUE(WaitUntil([&] { return notify.typed().size() >= expected.size(); }));
    EXPECT_EQ(notify.typed(), expected);
}

} // namespace
} // namespace tavrik::hooks
