/*
 * Tests translation by feeding (keycode, keysym, press) sequences to a fresh translator and
 * comparing the joined US key events. A round trip then checks every printable ASCII character
 * through UsKeyForKeysym and back through UsMeaning. The keycodes are arbitrary; only whether a
 * release uses its press's keycode matters.
 */
#include "us_key_translation.h"

#include "contract/virtual_keys.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace tavrik::platform::x11 {
namespace {

namespace vk = contract::vk;

// These are the key-down, key-up, system key-down and system key-up message numbers the translator
// emits.
constexpr uint32_t kDown = 256;
constexpr uint32_t kUp = 257;
constexpr uint32_t kSysDown = 260;
constexpr uint32_t kSysUp = 261;

struct Press {
    uint8_t keycode;
    // Releases pass 0 because the translator sends what the press recorded, not a keysym.
    uint32_t keysym; // what the key typed at its press; 0 for a release
    bool press;
};

// Each call starts from a new translator, so no Shift or modifier state carries over between
// cases.
std::vector<UsKeyEvent> Translate(const std::vector<Press> &presses)
{
    UsKeyTranslator translator;
    std::vector<UsKeyEvent> out;
    for (const Press &p : presses) {
        const std::vector<UsKeyEvent> events = translator.key(p.keycode, p.keysym, p.press);
        out.insert(out.end(), events.begin(), events.end());
    }
    return out;
}

TEST(UsKeyTranslatorTest, KeysTypedOnAnyLayoutRecordAsTheUsKeysThatMeanTheSame)
{
    struct Case {
        const char *what;
        std::vector<Press> presses;
        std::vector<UsKeyEvent> expected;
    };
    // In the AltGr case, the Level3 press records nothing and '@' needs Shift, so Shift goes down
    // before 2. Shift stays recorded down until the next key, z, needs it up. In the last case,
    // ';' needs no Shift, so Shift first shows before 'A'.
    const std::vector<Case> cases = {
        {"German semicolon: Shift and the comma key, the US semicolon key without Shift",
            {{50, XK_Shift_L, true}, {59, XK_semicolon, true}, {59, 0, false}, {50, 0, false}},
            {{kDown, vk::Oem1}, {kUp, vk::Oem1}}},
        {"German at: AltGr and Q, the US Shift and 2",
            {{108, XK_ISO_Level3_Shift, true}, {24, XK_at, true}, {24, 0, false}, {108, 0, false}, {29, XK_z, true},
                {29, 0, false}},
            {{kDown, vk::Shift}, {kDown, vk::Key0 + 2}, {kUp, vk::Key0 + 2}, {kUp, vk::Shift}, {kDown, vk::KeyA + 25},
                {kUp, vk::KeyA + 25}}},
        {"a capital: Shift around its letter",
            {{50, XK_Shift_L, true}, {43, XK_H, true}, {43, 0, false}, {50, 0, false}, {26, XK_e, true},
                {26, 0, false}},
            {{kDown, vk::Shift}, {kDown, vk::KeyA + 7}, {kUp, vk::KeyA + 7}, {kUp, vk::Shift}, {kDown, vk::KeyA + 4},
                {kUp, vk::KeyA + 4}}},
        {"a character no US key types: the packet key",
            {{34, XK_udiaeresis, true}, {34, 0, false}, {26, XK_EuroSign, true}, {26, 0, false}},
            {{kDown, kPacketKey | (0xFCU << 8)}, {kUp, kPacketKey | (0xFCU << 8)}, {kDown, kPacketKey | (0x20ACU << 8)},
                {kUp, kPacketKey | (0x20ACU << 8)}}},
        {"Shift with an arrow key goes with it",
            {{50, XK_Shift_L, true}, {113, XK_Left, true}, {113, 0, false}, {50, 0, false}},
            {{kDown, vk::Shift}, {kDown, vk::Left}, {kUp, vk::Left}, {kUp, vk::Shift}}},
        {"Ctrl with Z on a German keyboard: the key that types z",
            {{37, XK_Control_L, true}, {52, XK_z, true}, {52, 0, false}, {37, 0, false}},
            {{kDown, vk::Control}, {kDown, vk::KeyA + 25}, {kUp, vk::KeyA + 25}, {kUp, vk::Control}}},
        {"Alt makes system messages", {{64, XK_Alt_L, true}, {41, XK_f, true}, {41, 0, false}, {64, 0, false}},
            {{kSysDown, vk::Menu}, {kSysDown, vk::KeyA + 5}, {kSysUp, vk::KeyA + 5}, {kSysUp, vk::Menu}}},
        {"a dead key records nothing, a release follows its press",
            {{49, XK_dead_circumflex, true}, {49, 0, false}, {23, XK_Tab, true}, {23, 0, false}},
            {{kDown, vk::Tab}, {kUp, vk::Tab}}},
        {"a Shift still held after a symbol that did not need it",
            {{50, XK_Shift_L, true}, {59, XK_semicolon, true}, {59, 0, false}, {38, XK_A, true}, {38, 0, false},
                {50, 0, false}},
            {{kDown, vk::Oem1}, {kUp, vk::Oem1}, {kDown, vk::Shift}, {kDown, vk::KeyA}, {kUp, vk::KeyA},
                {kUp, vk::Shift}}},
    };
    // The case's description names the failing case in the test output.
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.presses), c.expected) << c.what;
}

TEST(UsKeyTranslatorTest, AHeldShiftGoesWithAMouseButton)
{
    // Right Shift alone records nothing. The first beforePointer brings it out, a second adds
    // nothing since Shift is already recorded down, and the release then sends Shift up.
    UsKeyTranslator translator;
    EXPECT_TRUE(translator.key(62, XK_Shift_R, true).empty());
    EXPECT_EQ(translator.beforePointer(), (std::vector<UsKeyEvent>{{kDown, vk::Shift}}));
    EXPECT_TRUE(translator.beforePointer().empty());
    EXPECT_EQ(translator.key(62, 0, false), (std::vector<UsKeyEvent>{{kUp, vk::Shift}}));
}

TEST(UsKeyMeaningTest, EveryPrintableUsCharacterMeansItsKeyAndBack)
{
    // Covers 0x20 to 0x7E. Each character must map to a key whose meaning with the same Shift is
    // that character, so the letter arithmetic and both directions of the symbol table must agree.
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const std::optional<UsKey> key = UsKeyForKeysym(static_cast<uint32_t>(c));
        ASSERT_TRUE(key) << static_cast<uint32_t>(c);
        const std::optional<KeyMeaning> meaning = UsMeaning(key->virtualKey, key->shift);
        ASSERT_TRUE(meaning) << static_cast<uint32_t>(c);
        EXPECT_EQ(meaning->character, c);
    }
    EXPECT_EQ(MeaningOfKeyParam(kPacketKey | (0xE9U << 8), false), CharacterMeaning(U'é'));
    // A packet key with code point 0 means nothing.
    EXPECT_EQ(MeaningOfKeyParam(kPacketKey, false), std::nullopt);
    EXPECT_EQ(UsMeaning(vk::Shift, false), std::nullopt);
    // Tab ignores Shift and carries no character, only its keysym.
    EXPECT_EQ(UsMeaning(vk::Tab, true), (KeyMeaning{XK_Tab, 0, false}));
}

} // namespace
} // namespace tavrik::platform::x11
