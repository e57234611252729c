#include "keyboard_layout.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace tavrik::platform::x11 {
namespace {

constexpr uint32_t kCapsLocked = 0x02; // Lock
constexpr uint32_t kNumLocked = 0x10; // Mod2

struct LayoutCase {
    const char *layout;
    LayoutState state;
    char32_t character;
    uint8_t keycode; // 0: no key types it
    uint8_t levels;
};

// Key codes of the evdev rules: 10 is the 1 key, 24 Q, 38 A, 52 Z, 59 the comma key.
const LayoutCase kCases[] = {
    {"us", {}, U'a', 38, 0},
    {"us", {}, U'A', 38, kLevelShift},
    {"us", {}, U'@', 11, kLevelShift},
    {"us", {}, U';', 47, 0},
    {"us", {}, U'*', 17, kLevelShift}, // the main block before the keypad
    {"us", {}, U'é', 0, 0},
    {"us", {0, kCapsLocked}, U'a', 38, kLevelShift},
    {"us", {0, kCapsLocked}, U'A', 38, 0},
    {"de", {}, U'z', 29, 0},
    {"de", {}, U'y', 52, 0},
    {"de", {}, U'@', 24, kLevelThree},
    {"de", {}, U';', 59, kLevelShift},
    {"de", {}, U'\\', 20, kLevelThree},
    {"de", {}, U'€', 26, kLevelThree},
    {"de", {}, U'ß', 20, 0},
    {"de", {}, U'ü', 34, 0},
    {"de", {}, U'Ü', 34, kLevelShift},
    {"de", {}, U'ñ', 0, 0},
    {"fr", {}, U'a', 24, 0},
    {"fr", {}, U'1', 10, kLevelShift},
    {"fr", {}, U'é', 11, 0},
    {"gb", {}, U'£', 12, kLevelShift},
    {"gb", {}, U'"', 11, kLevelShift},
    {"gb", {}, U'@', 48, kLevelShift},
    {"gb", {}, U'#', 51, 0},
    {"us,de", {1, 0}, U'@', 24, kLevelThree},
    {"us,de", {1, 0}, U'z', 29, 0},
    {"us,de", {0, 0}, U'z', 52, 0},
};

TEST(KeyboardLayoutTest, FindsTheKeyAndLevelsOfEachCharacter)
{
    for (const LayoutCase &c : kCases) {
        const auto layout = KeyboardLayout::fromNames(c.layout, {}, {}, c.state);
        ASSERT_NE(layout, nullptr) << c.layout;
        const std::optional<KeyStroke> stroke = layout->strokeFor(CharacterMeaning(c.character));
        const std::string where = std::string(c.layout) + " group " + std::to_string(c.state.group) + " U+" +
            std::to_string(static_cast<uint32_t>(c.character));
        if (c.keycode == 0) {
            EXPECT_FALSE(stroke) << where;
            continue;
        }
        ASSERT_TRUE(stroke) << where;
        EXPECT_EQ(*stroke, (KeyStroke{c.keycode, c.levels})) << where;
    }
}

TEST(KeyboardLayoutTest, KeysAreFoundByKeysymAndTheKeypadByItsNumLockState)
{
    const auto us = KeyboardLayout::fromNames("us");
    EXPECT_EQ(us->strokeFor(*UsMeaning(0x09, false)), (KeyStroke{23, 0})); // Tab
    EXPECT_EQ(us->strokeFor(*UsMeaning(0x0D, true)), (KeyStroke{36, 0})); // Enter
    EXPECT_EQ(us->strokeFor(*UsMeaning(0x70, false)), (KeyStroke{67, 0})); // F1
    // The keypad 5 is its own key with Num Lock on; with Num Lock off no level of it gives
    // KP_5, and the 5 it means comes from the main block.
    EXPECT_EQ(us->strokeFor(*UsMeaning(0x65, false)), (KeyStroke{14, 0}));
    const auto numLocked = KeyboardLayout::fromNames("us", {}, {}, {0, kNumLocked});
    EXPECT_EQ(numLocked->strokeFor(*UsMeaning(0x65, false)), (KeyStroke{84, 0}));
}

TEST(KeyboardLayoutTest, LevelKeysModifierKeysAndSpareKeys)
{
    const auto de = KeyboardLayout::fromNames("de");
    EXPECT_EQ(de->levelKey(kLevelShift), 50);
    EXPECT_NE(de->levelKey(kLevelThree), 0);
    for (const int modifier : {50, 37, 64, 66, 77})
        EXPECT_TRUE(de->isModifierKey(static_cast<uint8_t>(modifier))) << modifier;
    EXPECT_FALSE(de->isModifierKey(38));
    // With Alt+Shift switching groups, Alt and Shift switch the group at their second level
    // and stay modifier keys.
    const auto switching = KeyboardLayout::fromNames("us,de", {}, "grp:alt_shift_toggle");
    EXPECT_TRUE(switching->isModifierKey(64));
    EXPECT_TRUE(switching->isModifierKey(50));
    ASSERT_FALSE(de->spareKeycodes().empty());
    for (const uint8_t spare : de->spareKeycodes())
        EXPECT_FALSE(de->isModifierKey(spare)) << int{spare};
}

TEST(KeyboardLayoutTest, ABoundSpareKeyTypesTheCharacterInBothCases)
{
    for (const uint32_t locks : {0U, kCapsLocked}) {
        const auto de = KeyboardLayout::fromNames("de", {}, {}, {0, locks});
        const uint8_t spare = de->spareKeycodes().front();
        const auto [lower, upper] = KeyboardLayout::BindingKeysyms(CharacterMeaning(U'É'));
        EXPECT_EQ(lower, uint32_t{XK_eacute});
        EXPECT_EQ(upper, uint32_t{XK_Eacute});
        de->noteBinding(spare, lower, upper);
        const uint8_t shiftForLower = locks != 0 ? kLevelShift : 0;
        EXPECT_EQ(de->strokeFor(CharacterMeaning(U'é')), (KeyStroke{spare, shiftForLower}));
        EXPECT_EQ(de->strokeFor(CharacterMeaning(U'É')), (KeyStroke{spare, uint8_t(kLevelShift - shiftForLower)}));
        EXPECT_NE(de->spareKeycodes().front(), spare);
        de->forgetKey(spare);
        EXPECT_FALSE(de->strokeFor(CharacterMeaning(U'é')));
    }
    // A character without case is bound alone.
    EXPECT_EQ(KeyboardLayout::BindingKeysyms(CharacterMeaning(U'€')), (std::pair<uint32_t, uint32_t>(XK_EuroSign, 0)));
}

} // namespace
} // namespace tavrik::platform::x11
