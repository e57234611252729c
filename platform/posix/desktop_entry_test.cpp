#include "platform/posix/desktop_entry.h"

#include <gtest/gtest.h>

namespace tavrik::platform::posix {
namespace {

// One reader for every key file: desktop entries, mimeapps.list and the hand-over file.
TEST(KeyFileTest, FindsTheFirstKeyOfItsGroupOnly)
{
    const std::string text = "# comment\n[Default Applications]\nx-scheme-handler/mailto=mail.desktop;\n"
                             "[Added Associations]\r\n  x-scheme-handler/mailto = other.desktop;  \r\n"
                             "x-scheme-handler/mailto=third.desktop\n[Tavrik]\nFileName=/a\\sb.tvx\n";
    const struct {
        const char *group;
        const char *key;
        std::optional<std::string> value;
    } cases[] = {
        {"Default Applications", "x-scheme-handler/mailto", "mail.desktop;"},
        {"Added Associations", "x-scheme-handler/mailto", "other.desktop;  "},
        {"Tavrik", "FileName", "/a\\sb.tvx"}, // as written: no escapes undone
        {"Tavrik", "Filename", std::nullopt},
        {"Missing", "FileName", std::nullopt},
        {"Default", "x-scheme-handler/mailto", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeyFileValue(text, c.group, c.key), c.value) << c.group << " " << c.key;
    EXPECT_EQ(KeyFileValue("[", "", "a"), std::nullopt);
    EXPECT_EQ(KeyFileValue("[]\na=1", "", "a"), "1");
}

TEST(KeyFileTest, DesktopEntryValuesAreUnescaped)
{
    EXPECT_EQ(DesktopEntryValue("[Desktop Entry]\nName=\\sa\\\\b\\nc\n", "Name"), " a\\b\nc");
    EXPECT_EQ(DesktopEntryValue("[Other]\nName=x\n", "Name"), "");
}

} // namespace
} // namespace tavrik::platform::posix
