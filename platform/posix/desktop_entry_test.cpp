/*
 * Table-driven checks of the key-file reader, the round trip through escaping, and Exec splitting;
 * each case carries its input and expected result and is printed when it fails.
 */
#include "platform/posix/desktop_entry.h"

#include <gtest/gtest.h>

namespace tavrik::platform::posix {
namespace {

// One reader for every key file: desktop entries, mimeapps.list and the hand-over file.
TEST(KeyFileTest, FindsTheFirstKeyOfItsGroupOnly)
{
    // One text mixes a comment, CRLF lines, blanks around key and equals sign, a duplicate key and
    // an escape, to show what the reader drops and what it keeps.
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
    // "[" is no header at all, while "[]" names the empty group.
    EXPECT_EQ(KeyFileValue("[", "", "a"), std::nullopt);
    EXPECT_EQ(KeyFileValue("[]\na=1", "", "a"), "1");
}

TEST(KeyFileTest, DesktopEntryValuesAreUnescaped)
{
    EXPECT_EQ(DesktopEntryValue("[Desktop Entry]\nName=\\sa\\\\b\\nc\n", "Name"), " a\\b\nc");
    EXPECT_EQ(DesktopEntryValue("[Other]\nName=x\n", "Name"), "");
}

TEST(KeyFileTest, DesktopEntryKeysComeInOrderUnescapedAndWriteTheSameEntry)
{
    // The comment, the empty line, the blanks around "Name" and the CRLF all vanish, and [Desktop
    // Action New] ends the group, so its Name is not returned.
    const std::string text = "# made by hand\n[Desktop Entry]\nType=Application\n# a comment\n\n  Name = \\sTavrik\r\n"
                             "Name[de]=Tavrik\nKeywords=macro;record;\n[Desktop Action New]\nName=New\n";
    const DesktopKeys keys = DesktopEntryKeys(text);
    const DesktopKeys expected = {
        {"Type", "Application"}, {"Name", " Tavrik"}, {"Name[de]", "Tavrik"}, {"Keywords", "macro;record;"}};
    EXPECT_EQ(keys, expected);
    // Writing the keys and reading them back gives the same keys; the leading space of " Tavrik"
    // goes through \s.
    EXPECT_EQ(DesktopEntryKeys(DesktopEntryText(keys)), keys);
    EXPECT_TRUE(DesktopEntryKeys("[Other]\nName=x\n").empty());
}

TEST(ExecLineTest, SplitsQuotesAndFillsInTheFile)
{
    using Arguments = std::optional<std::vector<std::string>>;
    // The file name holds a space, to show that the file always becomes one argument.
    const std::string file = "/home/u/My notes.txt";
    const struct {
        const char *exec;
        Arguments arguments;
    } cases[] = {
        {"gedit %U", Arguments({"gedit", file})},
        {"  mousepad   %F ", Arguments({"mousepad", file})},
        {"kate -b %u", Arguments({"kate", "-b", file})},
        {"\"/opt/My Editor/edit\" --file=%f", Arguments({"/opt/My Editor/edit", "--file=" + file})},
        {"sh -c \"echo \\\"\\$HOME\\\" 100%%\"", Arguments({"sh", "-c", "echo \"$HOME\" 100%"})},
        {"edit %i %c %k %f", Arguments({"edit", file})}, // the dropped codes leave no argument
        {"edit \"\" %f", Arguments({"edit", "", file})}, // an empty quoted argument stays
        {"edit \"open", std::nullopt},
        {"edit %x", std::nullopt},
        {"edit %", std::nullopt},
        {"%i", std::nullopt},
        {"", std::nullopt},
        {"\"\" %f", std::nullopt},
    };
    // The Exec value is printed with any failing case.
    for (const auto &c : cases)
        EXPECT_EQ(ExecArguments(c.exec, file), c.arguments) << c.exec;
}

} // namespace
} // namespace tavrik::platform::posix
