#include "model/hot_key_choice.h"

#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

namespace tavrik::model {
namespace {

using macros::MacroList;
using macros::MacroRow;

void AddHotKey(MacroList &list, std::string trigger, std::string typeText = "Macro", std::string filter = "")
{
    auto row = std::make_unique<MacroRow>();
    row->record->trigger = std::move(trigger);
    row->typeText = std::move(typeText);
    if (row->typeText != "Menu" && row->typeText != "Program") {
        row->record->eventList = std::make_unique<macros::EventList>();
        row->record->eventList->windowFilter = std::move(filter);
    }
    list.append(std::move(row));
}

TEST(HotKeySuggestionTest, SkipsTakenKeysAndNeverOffersZOrNineOrASingleModifier)
{
    MacroList list;
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames()), "Ctrl + Alt + A");
    for (char key = 'A'; key <= 'Y'; ++key)
        AddHotKey(list, std::string("ctrl + alt + ") + key); // case does not matter
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames()), "Ctrl + Alt + 0");
    for (char key = '0'; key <= '8'; ++key)
        AddHotKey(list, std::string("Ctrl + Alt + ") + key);
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames()), "Ctrl + Shift + A");
}

TEST(HotKeySuggestionTest, WindowRestrictedAndMenuMacrosDoNotBlockButProgramsDo)
{
    MacroList list;
    AddHotKey(list, "Ctrl + Alt + A", "Editor Macro", "Editor");
    AddHotKey(list, "Ctrl + Alt + B", "Menu");
    AddHotKey(list, "Ctrl + Alt + C", "Program");
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames()), "Ctrl + Alt + A");

    platform::testing::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(CheckHotKeyAvailable(list, "Ctrl + Alt + C", true, false, boxes));
    EXPECT_TRUE(CheckHotKeyAvailable(list, "Ctrl + Alt + B", true, true, boxes));
    EXPECT_FALSE(CheckHotKeyAvailable(list, "", false, true, boxes));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(CheckHotKeyAvailable(list, "", true, true, boxes));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Hot key is already used.  Select another.");
    EXPECT_EQ(boxes.shown[1].text, "Please select a hot key");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
}

TEST(PasswordTest, OnlyTheNonEmptyStoredPasswordIsAccepted)
{
    EXPECT_TRUE(PasswordAccepted("secret", "secret"));
    EXPECT_FALSE(PasswordAccepted("Secret", "secret"));
    EXPECT_FALSE(PasswordAccepted("", ""));
    EXPECT_FALSE(PasswordAccepted("x", ""));
}

} // namespace
} // namespace tavrik::model
