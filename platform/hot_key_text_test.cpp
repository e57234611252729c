/*
 * Checks HotKeyToText and HotKeyFromText against the fixed US English names and a fake layout,
 * including a round trip over the US key table and texts cut short.
 */
#include "platform/hot_key_text.h"

#include "contract/virtual_keys.h"
#include "platform/testing/fake_key_names.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrik::platform {

namespace vk = contract::vk;
namespace {

const KeyNames &Us()
{
    return UsEnglishKeyNames();
}

TEST(HotKeyText, WritesModifiersInCtrlAltShiftOrder)
{
    EXPECT_EQ(HotKeyToText(Us(), vk::F1 + 4, HotKeyFlag::Ctrl | HotKeyFlag::Shift), "Ctrl + Shift + F5");
    EXPECT_EQ(HotKeyToText(Us(), vk::KeyA, HotKeyFlag::Ctrl | HotKeyFlag::Alt), "Ctrl + Alt + A");
    // Flags 7 are Shift 1, Ctrl 2 and Alt 4 together, written in Ctrl, Alt, Shift order.
    EXPECT_EQ(HotKeyToText(Us(), vk::Home, 7), "Ctrl + Alt + Shift + Home");
    EXPECT_EQ(HotKeyToText(Us(), vk::Pause, 0), "Pause");
    // The keypad plus key's own name holds a "+".
    EXPECT_EQ(HotKeyToText(Us(), vk::Add, HotKeyFlag::Alt), "Alt + Num +");
}

TEST(HotKeyText, ReadsKeyAndFlags)
{
    // "Ctrl +" lacks the space of "Ctrl + ", so no Ctrl flag is set; nothing follows its last "+
    // ", so the name is empty and the key is 0.
    const struct {
        const char *text = nullptr;
        HotKey expected;
    } cases[] = {
        {"Ctrl + Shift + F5", {vk::F1 + 4, 3}},
        {"Ctrl + Alt + A", {vk::KeyA, 6}},
        {"Pause", {vk::Pause, 0}},
        {"pAUSE", {vk::Pause, 0}},
        {"Ctrl + Pause", {vk::Pause, 2}},
        {"Ctrl + Num +", {vk::Add, 2}},
        {"Num +", {vk::Add, 0}},
        {"Alt + Num 5", {vk::Numpad0 + 5, 4}},
        {"Shift + page down", {vk::Next, 1}},
        {"F12", {vk::F1 + 11, 0}},
        {"Ctrl + Nothing", {0, 2}},
        {"", {0, 0}},
        // Cut-off texts: no key, and nothing read outside the text.
        {"+", {0, 0}},
        {"A+", {0, 0}},
        {"Ctrl +", {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HotKeyFromText(Us(), c.text), c.expected) << c.text;
}

TEST(HotKeyText, EveryKeyAndModifierSetReadsBack)
{
    for (const UsKey &key : UsKeyTable()) {
        // Aliases and vk::Oem102 are left out; every other key must read back exactly under each
        // of the eight flag sets.
        if (key.alias || key.virtualKey == vk::Oem102)
            continue;
        for (uint32_t flags = 0; flags < 8; ++flags) {
            const std::string text = HotKeyToText(Us(), key.virtualKey, flags);
            EXPECT_EQ(HotKeyFromText(Us(), text), (HotKey{key.virtualKey, flags})) << text;
        }
    }
}

TEST(HotKeyText, PlusKeyAfterAModifierIsTheKeyName)
{
    // A layout whose plus key is called "+", as many European layouts name it.
    const testing::FakeKeyNames keys({{vk::OemPlus, "+"}, {vk::KeyA, "A"}});
    EXPECT_EQ(HotKeyToText(keys, vk::OemPlus, HotKeyFlag::Ctrl), "Ctrl + +");
    EXPECT_EQ(HotKeyFromText(keys, "Ctrl + +"), (HotKey{vk::OemPlus, HotKeyFlag::Ctrl}));
    // The last "+" is at index 13 and index 11 is also "+", so the name is "+"; flags 6 are Ctrl 2
    // and Alt 4.
    EXPECT_EQ(HotKeyFromText(keys, "Ctrl + Alt + +"), (HotKey{vk::OemPlus, 6}));
    // A lone "+" has no room for "+ " and a name, so it reads as no key.
    EXPECT_EQ(HotKeyFromText(keys, "+"), (HotKey{0, 0}));
}

} // namespace
} // namespace tavrik::platform
