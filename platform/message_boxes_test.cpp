/*
 * Shows two error boxes through the scripted double and reads back the caption, text and icon it
 * recorded.
 */
#include "platform/message_boxes.h"

#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

namespace tavrik::platform {
namespace {

TEST(MessageBoxesTest, ErrorBoxAddsTheDetailInParentheses)
{
    testing::ScriptedMessageBoxes boxes;
    ShowErrorBox(boxes, "Unable to locate the hotkey", "Ctrl + Q");
    // Without a detail the message is shown alone, with no parentheses.
    ShowErrorBox(boxes, "Save failed!");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].text, "Unable to locate the hotkey (Ctrl + Q)");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.shown[1].text, "Save failed!");
}

} // namespace
} // namespace tavrik::platform
