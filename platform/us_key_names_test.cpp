#include "platform/us_key_names.h"

#include "contract/virtual_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrik::platform {

namespace vk = contract::vk;
namespace {

const KeyNames &Keys()
{
    return UsEnglishKeyNames();
}

TEST(UsKeyNames, NamesKeysAsTheUsLayoutDoes)
{
    const struct {
        uint32_t virtualKey;
        const char *name;
    } cases[] = {{vk::Back, "Backspace"}, {vk::Tab, "Tab"}, {vk::Return, "Enter"}, {vk::Escape, "Esc"},
        {vk::Clear, "Num 5"}, {vk::Numpad0 + 5, "Num 5"}, {vk::Multiply, "Num *"}, {vk::Decimal, "Num Del"},
        {vk::Add, "Num +"}, {vk::F1, "F1"}, {vk::F1 + 12, "F13"}, {vk::F24, "F24"}, {vk::Scroll, "Scroll Lock"},
        {vk::Capital, "Caps Lock"}, {vk::Pause, "Pause"}, {vk::Prior, "Page Up"}, {vk::NumLock, "Num Lock"},
        {vk::Space, "Space"}, {vk::KeyA, "A"}, {vk::Key0 + 1, "1"}, {vk::Oem1, ";"}, {vk::Oem7, "'"},
        {vk::OemPlus, "="}, {vk::Oem5, "\\"}, {vk::RShift, "Right Shift"}, {vk::Cancel, "Break"}, {vk::LButton, ""},
        {0x07, ""}, {0xFF, ""}, {0x1000, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(Keys().platformKeyName(c.virtualKey), c.name) << c.virtualKey;
}

TEST(UsKeyNames, FindsKeysByNameIgnoringCase)
{
    const struct {
        const char *name;
        uint32_t virtualKey;
    } cases[] = {{"Page Up", vk::Prior}, {"page up", vk::Prior}, {"NUM 5", vk::Numpad0 + 5}, {"a", vk::KeyA},
        {"A", vk::KeyA}, {"f13", vk::F1 + 12}, {",", vk::OemComma}, {"Ctrl", vk::Control}, {"Shift", vk::Shift},
        {"Right Shift", vk::RShift}, {"Pause", vk::Pause}, {"Num Lock", vk::NumLock},
        // Two keys are called "\": the one with the lower scan code wins.
        {"\\", vk::Oem5}, {"", 0}, {"<", 0}, {"Enter ", 0}, {"Windows", 0}, {"Left Windows", vk::LWin}};
    for (const auto &c : cases)
        EXPECT_EQ(Keys().keyNameToCode(c.name), c.virtualKey) << c.name;
}

TEST(UsKeyNames, EveryPrimaryKeyReadsBackByNameAndScanCode)
{
    for (const UsKey &key : UsKeyTable()) {
        if (key.alias || key.virtualKey == vk::Oem102)
            continue;
        EXPECT_EQ(Keys().keyNameToCode(key.name), key.virtualKey) << key.name;
        const std::optional<ScanCode> scanCode = Keys().scanCodeOf(key.virtualKey);
        ASSERT_TRUE(scanCode.has_value()) << key.name;
        EXPECT_EQ(Keys().virtualKeyOf(*scanCode), key.virtualKey) << key.name;
    }
}

TEST(UsKeyNames, MapsScanCodesAndVirtualKeys)
{
    EXPECT_EQ(Keys().scanCodeOf(vk::Prior), (ScanCode{0x49, true}));
    EXPECT_EQ(Keys().scanCodeOf(vk::Numpad0 + 9), (ScanCode{0x49, false}));
    EXPECT_EQ(Keys().scanCodeOf(vk::LShift), (ScanCode{0x2A, false}));
    EXPECT_EQ(Keys().scanCodeOf(vk::Clear), (ScanCode{0x4C, false}));
    EXPECT_EQ(Keys().scanCodeOf(0x07), std::nullopt);
    EXPECT_EQ(Keys().scanCodeOf(0x1234), std::nullopt);

    EXPECT_EQ(Keys().virtualKeyOf({0x2A, false}), vk::Shift);
    EXPECT_EQ(Keys().virtualKeyOf({0x36, false}), vk::RShift);
    EXPECT_EQ(Keys().virtualKeyOf({0x1D, true}), vk::RControl);
    EXPECT_EQ(Keys().virtualKeyOf({0x4C, false}), vk::Numpad0 + 5);
    EXPECT_EQ(Keys().virtualKeyOf({0x1E, false}), vk::KeyA);
    EXPECT_EQ(Keys().virtualKeyOf({0x1E, true}), 0u);
    EXPECT_EQ(Keys().virtualKeyOf({0x300, false}), 0u);
}

TEST(UsKeyNames, LetterDigitAndSymbolNamesAreOneCharacter)
{
    for (uint32_t letter = vk::KeyA; letter <= vk::KeyA + 25; ++letter)
        EXPECT_EQ(Keys().platformKeyName(letter), std::string(1, static_cast<char>(letter)));
    for (uint32_t digit = vk::Key0; digit <= vk::Key0 + 9; ++digit)
        EXPECT_EQ(Keys().platformKeyName(digit), std::string(1, static_cast<char>(digit)));
    EXPECT_EQ(Keys().platformKeyName(vk::Oem3), "`");
    EXPECT_EQ(Keys().platformKeyName(vk::Oem4), "[");
    EXPECT_EQ(Keys().platformKeyName(vk::Oem6), "]");
    EXPECT_EQ(Keys().platformKeyName(vk::OemMinus), "-");
    EXPECT_EQ(Keys().platformKeyName(vk::OemPeriod), ".");
    EXPECT_EQ(Keys().platformKeyName(vk::Oem2), "/");
}

} // namespace
} // namespace tavrik::platform
