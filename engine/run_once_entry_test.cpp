#include "run_once_entry.h"

#include <gtest/gtest.h>

namespace tavrik::engine {
namespace {

TEST(RunOnceEntryTest, ArgumentsAreQuotedForTheExecLine)
{
    EXPECT_EQ(ExecArgument("-r"), "-r");
    EXPECT_EQ(ExecArgument("Ctrl + A"), "\"Ctrl + A\"");
    EXPECT_EQ(ExecArgument("a$b\"c"), "\"a\\\\$b\\\\\"c\"");
    EXPECT_EQ(ExecArgument("100%"), "\"100%%\"");
    EXPECT_EQ(ExecArgument(""), "\"\"");
}

TEST(RunOnceEntryTest, TheEntryRemovesItselfAndRunsTheMacroWithoutAShellReadingTheArguments)
{
    const std::string text = RunOnceEntryText(
        "/opt/tavrik/tavrik", "/home/u/.config/autostart/e.desktop", "-r\"Ctrl + A\" \"/a b;rm x.tvx\"");
    EXPECT_NE(text.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    EXPECT_NE(text.find("Exec=/bin/sh -c \"rm -f -- \\\\\"\\\\$0\\\\\"; exec \\\\\"\\\\$@\\\\\"\" "
                        "/home/u/.config/autostart/e.desktop /opt/tavrik/tavrik \"-rCtrl + A\" \"/a b;rm x.tvx\"\n"),
        std::string::npos)
        << text;
}

} // namespace
} // namespace tavrik::engine
