/*
 * Tests RecordingTranslator and the setting parser against real xkb layouts. Each case compiles a
 * layout, feeds synthetic kernel frames one by one, and compares the whole list of recorded
 * events. Key expectations come from Key, which packs the virtual key and scan code into paramL,
 * and a repeat count of 1, the scan code and flags into paramH.
 */
#include "recording_translator.h"

#include "contract/tavrik_hooks.h"
#include "contract/virtual_keys.h"
#include "testing/kernel_events.h"

#include <gtest/gtest.h>

namespace tavrik::platform::evdev {
namespace {

namespace vk = contract::vk;
using testing::Event;
using testing::Join;
using testing::KeyFrame;

// Bit 30 is the key's previous state and bit 31 marks a release, in the layout of a key message's
// flags word.
constexpr uint32_t kPrevious = 1U << 30;
constexpr uint32_t kReleased = 1U << 31;
constexpr uint32_t kScanA = 0x1E;
constexpr uint32_t kScanSemicolon = 0x27;
constexpr uint32_t kScanShift = 0x2A;

// Key(TK_WM_KEYDOWN, vk::KeyA, 0x1E, 0, 10) gives paramL vk::KeyA | 0x1E00 and paramH 0x1E0001.
RecordedEvent Key(uint32_t message, uint32_t key, uint32_t scan, uint32_t flags, uint32_t time)
{
    return {message, key | (scan << 8), 1U | (scan << 16) | flags, time};
}

const DeviceInfo kKeyboard{"keyboard", true, false, {}, {}};
const DeviceInfo kMouse{"mouse", false, true, {}, {}};
// Only the tablet has absolute ranges, 0..32767 on both axes.
const DeviceInfo kTablet{"tablet", false, true, AxisRange{0, 32767}, AxisRange{0, 32767}};

std::vector<RecordedEvent> Record(const std::string &layout, const DeviceInfo &device,
    const std::vector<input_event> &events, RecordingChoice choice = {})
{
    // Rules and model are named so that XKB_DEFAULT_RULES and XKB_DEFAULT_MODEL cannot change the
    // results.
    const std::unique_ptr<Keymap> keymap = Keymap::compile({"evdev", "pc105", layout, "", ""});
    EXPECT_NE(keymap, nullptr) << layout;
    if (keymap == nullptr)
        return {};
    // A 100 by 50 screen puts the pointer's start at (50, 25).
    RecordingTranslator translator(*keymap, ScreenSize{100, 50}, choice);
    std::vector<RecordedEvent> recorded;
    for (const input_event &event : events) {
        for (const RecordedEvent &one : translator.feed(device, event))
            recorded.push_back(one);
    }
    return recorded;
}

TEST(RecordingTranslatorTest, KeysRecordByMeaningWithTheirRepeats)
{
    struct Case {
        const char *what;
        const char *layout;
        std::vector<input_event> events;
        std::vector<RecordedEvent> expected;
    };
    // Value 2 is a kernel repeat and is recorded as a key-down with the previous state set. The
    // German KEY_Y types z, so it records vk::KeyA + 25 with the US z scan code 0x2C. A release of
    // B, never pressed, and the Pause stop key record nothing.
    const std::vector<Case> cases = {
        {"a held until the keyboard repeats it, then released", "us",
            Join({KeyFrame(KEY_A, 1, 10), KeyFrame(KEY_A, 2, 510), KeyFrame(KEY_A, 2, 543), KeyFrame(KEY_A, 0, 560)}),
            {Key(TK_WM_KEYDOWN, vk::KeyA, kScanA, 0, 10), Key(TK_WM_KEYDOWN, vk::KeyA, kScanA, kPrevious, 510),
                Key(TK_WM_KEYDOWN, vk::KeyA, kScanA, kPrevious, 543),
                Key(TK_WM_KEYUP, vk::KeyA, kScanA, kPrevious | kReleased, 560)}},
        {"a German semicolon (Shift and comma) is the US semicolon key without Shift", "de",
            Join({KeyFrame(KEY_LEFTSHIFT, 1, 1), KeyFrame(KEY_COMMA, 1, 2), KeyFrame(KEY_COMMA, 0, 3),
                KeyFrame(KEY_LEFTSHIFT, 0, 4)}),
            {Key(TK_WM_KEYDOWN, vk::Oem1, kScanSemicolon, 0, 2),
                Key(TK_WM_KEYUP, vk::Oem1, kScanSemicolon, kPrevious | kReleased, 3)}},
        {"the German z key types z", "de", Join({KeyFrame(KEY_Y, 1, 1), KeyFrame(KEY_Y, 0, 2)}),
            {Key(TK_WM_KEYDOWN, vk::KeyA + 25, 0x2C, 0, 1),
                Key(TK_WM_KEYUP, vk::KeyA + 25, 0x2C, kPrevious | kReleased, 2)}},
        {"the stop key and a release of a key pressed before are left out", "us",
            Join({KeyFrame(KEY_B, 0, 1), KeyFrame(KEY_PAUSE, 1, 2), KeyFrame(KEY_PAUSE, 0, 3)}), {}},
    };
    // Pause is the stop key here; both kinds of input are chosen.
    for (const Case &c : cases)
        EXPECT_EQ(Record(c.layout, kKeyboard, c.events, {true, true, vk::Pause}), c.expected) << c.what;
}

TEST(RecordingTranslatorTest, MiceMoveFromTheCentreAndTabletsScaleOntoTheScreen)
{
    struct Case {
        const char *what;
        DeviceInfo device;
        std::vector<input_event> events;
        std::vector<RecordedEvent> expected;
    };
    // Mouse: (50, 25) + (10, -5) = (60, 20); +1000 clamps to 99; a zero move records nothing. The
    // click follows its frame's move to x 47; the wheel is ignored. Tablet: 32767 maps to 99 and
    // 49, 16384 to 49.
    const std::vector<Case> cases = {
        {"relative moves sum up, one move per frame, kept on the screen", kMouse,
            {Event(EV_REL, REL_X, 10, 5), Event(EV_REL, REL_Y, -5, 5), Event(EV_SYN, SYN_REPORT, 0, 5),
                Event(EV_REL, REL_X, 1000, 6), Event(EV_SYN, SYN_REPORT, 0, 6), Event(EV_REL, REL_Y, 0, 7),
                Event(EV_SYN, SYN_REPORT, 0, 7)},
            {{TK_WM_MOUSEMOVE, 60, 20, 5}, {TK_WM_MOUSEMOVE, 99, 20, 6}}},
        {"a click in the frame of a move takes its position; the wheel records nothing", kMouse,
            Join({{Event(EV_REL, REL_X, -3, 9), Event(EV_KEY, BTN_LEFT, 1, 9), Event(EV_SYN, SYN_REPORT, 0, 9)},
                KeyFrame(BTN_LEFT, 0, 20), {Event(EV_REL, REL_WHEEL, 1, 21), Event(EV_SYN, SYN_REPORT, 0, 21)},
                KeyFrame(BTN_RIGHT, 1, 30), KeyFrame(BTN_RIGHT, 0, 31), KeyFrame(BTN_MIDDLE, 1, 32)}),
            {{TK_WM_MOUSEMOVE, 47, 25, 9}, {TK_WM_LBUTTONDOWN, 47, 25, 9}, {TK_WM_LBUTTONUP, 47, 25, 20},
                {TK_WM_RBUTTONDOWN, 47, 25, 30}, {TK_WM_RBUTTONUP, 47, 25, 31}, {TK_WM_MBUTTONDOWN, 47, 25, 32}}},
        {"absolute axes scale from the device's range", kTablet,
            {Event(EV_ABS, ABS_X, 32767, 1), Event(EV_ABS, ABS_Y, 0, 1), Event(EV_SYN, SYN_REPORT, 0, 1),
                Event(EV_ABS, ABS_X, 16384, 2), Event(EV_ABS, ABS_Y, 32767, 2), Event(EV_SYN, SYN_REPORT, 0, 2)},
            {{TK_WM_MOUSEMOVE, 99, 0, 1}, {TK_WM_MOUSEMOVE, 49, 49, 2}}},
    };
    // The default choice records keys and mouse, with stop key 0.
    for (const Case &c : cases)
        EXPECT_EQ(Record("us", c.device, c.events), c.expected) << c.what;
}

TEST(RecordingTranslatorTest, AHeldShiftGoesWithAClickAndNothingIsRecordedThatWasNotChosen)
{
    // The keyboard device also carries the button here, since buttons are recorded whatever device
    // sends them.
    const std::vector<input_event> events = Join({KeyFrame(KEY_RIGHTSHIFT, 1, 1), KeyFrame(BTN_LEFT, 1, 2),
        KeyFrame(BTN_LEFT, 0, 3), KeyFrame(KEY_RIGHTSHIFT, 0, 4)});
    // The Shift pressed at 1 appears only with the click at 2, at the centre (50, 25); its release
    // at 4 is recorded on its own.
    EXPECT_EQ(Record("us", kKeyboard, events),
        (std::vector<RecordedEvent>{Key(TK_WM_KEYDOWN, vk::Shift, kScanShift, 0, 2), {TK_WM_LBUTTONDOWN, 50, 25, 2},
            {TK_WM_LBUTTONUP, 50, 25, 3}, Key(TK_WM_KEYUP, vk::Shift, kScanShift, kPrevious | kReleased, 4)}));
    EXPECT_EQ(Record("us", kKeyboard, events, {false, true, 0}),
        (std::vector<RecordedEvent>{{TK_WM_LBUTTONDOWN, 50, 25, 2}, {TK_WM_LBUTTONUP, 50, 25, 3}}));
    // With the mouse off nothing is recorded, not even the Shift, which went out only with the
    // click.
    EXPECT_EQ(Record("us", kKeyboard, events, {true, false, 0}), (std::vector<RecordedEvent>{}));
}

TEST(KeymapTest, ASettingNamesLayoutsVariantsAndOptions)
{
    struct Case {
        const char *setting;
        std::optional<std::pair<std::string, std::string>> layoutAndVariant;
        std::string options;
    };
    // "de(" lacks its closing parenthesis and "us,,de" has an empty layout, so both are rejected.
    const Case cases[] = {
        {"de", std::pair<std::string, std::string>{"de", ""}, ""},
        {"de(nodeadkeys),us", std::pair<std::string, std::string>{"de,us", "nodeadkeys,"}, ""},
        {"us:compose:ralt", std::pair<std::string, std::string>{"us", ""}, "compose:ralt"},
        {"", std::nullopt, ""},
        {"de(", std::nullopt, ""},
        {"us,,de", std::nullopt, ""},
    };
    for (const Case &c : cases) {
        const std::optional<KeymapNames> names = KeymapNamesFromSetting(c.setting);
        ASSERT_EQ(names.has_value(), c.layoutAndVariant.has_value()) << c.setting;
        if (!names)
            continue;
        EXPECT_EQ(names->layout, c.layoutAndVariant->first) << c.setting;
        EXPECT_EQ(names->variant, c.layoutAndVariant->second) << c.setting;
        EXPECT_EQ(names->options, c.options) << c.setting;
    }
    EXPECT_EQ(Keymap::compile({"", "", "no-such-layout", "", ""}), nullptr);
    // layoutNames reports the explicit list as given.
    EXPECT_EQ(Keymap::compile(*KeymapNamesFromSetting("de,us"))->layoutNames(), "de,us");
}

} // namespace
} // namespace tavrik::platform::evdev
