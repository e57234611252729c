/*
 * Tests hot key suggestion, the availability check and the password test with a US English key
 * layout. AddHotKey builds rows whose type text decides whether they get an event list with a
 * window filter. That lets the tests set up macros limited to one window, menu macros and program
 * macros, and see which of them block a key.
 */
#include "model/hot_key_choice.h"

#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

namespace tavrik::model {
namespace {

using macros::MacroList;
using macros::MacroRow;

// Rows typed "Menu" or "Program" get no event list. Every other row gets one holding the given
// window filter, empty unless the caller passes a filter.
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

// An empty list gives the very first candidate, Ctrl + Alt + A.
TEST(HotKeySuggestionTest, SkipsTakenKeysAndNeverOffersZOrNineOrASingleModifier)
{
    MacroList list;
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames(), {}), "Ctrl + Alt + A");
    // Lower-case triggers still block their keys, since availability ignores case.
    for (char key = 'A'; key <= 'Y'; ++key)
        AddHotKey(list, std::string("ctrl + alt + ") + key); // case does not matter
    // Once A to Y are taken under Ctrl + Alt, the digits come next rather than Z.
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames(), {}), "Ctrl + Alt + 0");
    for (char key = '0'; key <= '8'; ++key)
        AddHotKey(list, std::string("Ctrl + Alt + ") + key);
    // With 0 to 8 also taken, the suggestion moves to Ctrl + Shift and never offers Ctrl + Alt +
    // 9.
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames(), {}), "Ctrl + Shift + A");
}

TEST(HotKeySuggestionTest, WindowRestrictedAndMenuMacrosDoNotBlockButProgramsDo)
{
    MacroList list;
    AddHotKey(list, "Ctrl + Alt + A", "Editor Macro", "Editor");
    AddHotKey(list, "Ctrl + Alt + B", "Menu");
    AddHotKey(list, "Ctrl + Alt + C", "Program");
    // The suggestion is still A: a macro limited to the "Editor" window does not block it, and
    // neither would the menu macro on B.
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames(), {}), "Ctrl + Alt + A");

    platform::testing::ScriptedMessageBoxes boxes;
    // The program macro blocks C even for a macro limited to one window, and this shows the first
    // box.
    EXPECT_FALSE(CheckHotKeyAvailable(list, "Ctrl + Alt + C", true, false, boxes, {}));
    EXPECT_TRUE(CheckHotKeyAvailable(list, "Ctrl + Alt + B", true, true, boxes, {}));
    // With showMessages false an empty text is refused silently, so the box count stays at the one
    // from the C check.
    EXPECT_FALSE(CheckHotKeyAvailable(list, "", false, true, boxes, {}));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(CheckHotKeyAvailable(list, "", true, true, boxes, {}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Hot key is already used.  Select another.");
    EXPECT_EQ(boxes.shown[1].text, "Please select a hot key");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
}

// Keys that no macro can have (the program's own, or refused by the desktop) are neither
// suggested nor accepted, whatever the other macros do; the refusal says why.
TEST(HotKeySuggestionTest, KeysThatCannotBeHadAreSkippedAndRefusedWithTheirReason)
{
    MacroList list;
    AddHotKey(list, "Ctrl + Alt + A", "Editor Macro", "Editor");
    const HotKeyRefusal refusal = [](const std::string &text) -> std::optional<std::string> {
        if (text == "Ctrl + Alt + A" || text == "Ctrl + Alt + B")
            return "Another program already uses this key as its shortcut. (" + text + ")";
        return std::nullopt;
    };
    // A is refused by the callback even though only a window-restricted macro holds it, and B is
    // refused too, so C is the suggestion.
    EXPECT_EQ(SuggestFreeHotKey(list, platform::UsEnglishKeyNames(), refusal), "Ctrl + Alt + C");

    platform::testing::ScriptedMessageBoxes boxes;
    // Refused without messages: false and no box.
    EXPECT_FALSE(CheckHotKeyAvailable(list, "Ctrl + Alt + B", false, true, boxes, refusal));
    EXPECT_TRUE(boxes.shown.empty());
    // A is refused by the callback's reason here, not by the window-restricted macro, so the shown
    // text is the refusal's own message.
    EXPECT_FALSE(CheckHotKeyAvailable(list, "Ctrl + Alt + A", true, false, boxes, refusal));
    EXPECT_TRUE(CheckHotKeyAvailable(list, "Ctrl + Alt + C", true, true, boxes, refusal));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Another program already uses this key as its shortcut. (Ctrl + Alt + A)");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].icon, platform::MessageIcon::Error);
}

// A match is case-sensitive, and an empty stored password accepts nothing, not even an empty
// entry.
TEST(PasswordTest, OnlyTheNonEmptyStoredPasswordIsAccepted)
{
    EXPECT_TRUE(PasswordAccepted("secret", "secret"));
    EXPECT_FALSE(PasswordAccepted("Secret", "secret"));
    EXPECT_FALSE(PasswordAccepted("", ""));
    EXPECT_FALSE(PasswordAccepted("x", ""));
}

} // namespace
} // namespace tavrik::model
