/*
 * Tests that the executable name picks the run mode and that ParseCommandLine reads its switches
 * and file argument. Each case feeds an argument vector without the program name and checks the
 * parsed fields, including the edge cases: upper-case switches, a bare "-r" at the end, unknown
 * switches, and a trigger that itself looks like a switch or a path.
 */
#include "model/command_line.h"

#include <gtest/gtest.h>

namespace tavrik::model {
namespace {

TEST(RunModeTest, ChosenByTheExecutableBaseName)
{
    const struct {
        const char *argv0;
        RunMode mode;
    } cases[] = {
        {"/opt/t/tavrik", RunMode::Full},
        {"TAVRIK.EXE", RunMode::Full},
        {"./murrel", RunMode::Full},
        {"/x/tavrikruntime", RunMode::Runtime},
        {"/x/My Macro", RunMode::Exported},
        {"tavrik2", RunMode::Exported},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RunModeFromExecutable(c.argv0), c.mode) << c.argv0;
    // The count includes the program name, so 2 is the program plus one argument, which is too few
    // for a trigger and a file.
    EXPECT_FALSE(RuntimeHasWork(2));
    EXPECT_TRUE(RuntimeHasWork(3));
}

TEST(CommandLineTest, SwitchesAndTheFileArgument)
{
    CommandLine line = ParseCommandLine({"/m", "-rCtrl + A", "/home/u/my.tvx", "second.tvx"});
    EXPECT_TRUE(line.startHidden);
    EXPECT_EQ(line.runTrigger, "Ctrl + A");
    EXPECT_EQ(line.fileName, "/home/u/my.tvx");

    // "/M" is not the hidden switch because the match is exact. Beginning with '/', it is not the
    // file name either, so "work.tvx" is.
    line = ParseCommandLine({"/M", "work.tvx"});
    EXPECT_FALSE(line.startHidden);
    EXPECT_FALSE(line.runTrigger);
    EXPECT_EQ(line.fileName, "work.tvx");

    // A bare "-r" with nothing after it still sets the trigger, to the empty string rather than to
    // nothing.
    line = ParseCommandLine({"-m", "-r"});
    EXPECT_TRUE(line.startHidden);
    EXPECT_EQ(line.runTrigger, "");
    EXPECT_FALSE(line.fileName);

    EXPECT_EQ(ParseCommandLine({"/rF5"}).runTrigger, "F5");
    // An unknown switch is ignored, and since it begins with '-' it is never taken as the file.
    EXPECT_FALSE(ParseCommandLine({"-x"}).fileName);

    line = ParseCommandLine({"--verbose", "work.tvx"});
    EXPECT_TRUE(line.verbose);
    EXPECT_EQ(line.fileName, "work.tvx");
    EXPECT_FALSE(line.runTrigger);
    EXPECT_FALSE(ParseCommandLine({"work.tvx"}).verbose);
}

TEST(CommandLineTest, TheTriggerJoinedToTheSwitchOrAsTheNextArgument)
{
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> trigger;
        std::optional<std::string> file;
    } cases[] = {
        // What a desktop shortcut's Exec line gives after the launcher split it.
        {{"-r", "Ctrl + Alt + K", "/home/u/My Macros.tvx"}, "Ctrl + Alt + K", "/home/u/My Macros.tvx"},
        {{"-rCtrl + Alt + K", "/home/u/My Macros.tvx"}, "Ctrl + Alt + K", "/home/u/My Macros.tvx"},
        {{"/r", "F5", "work.tvx"}, "F5", "work.tvx"},
        // A trigger that looks like a switch or a path is still the trigger.
        {{"-r", "-m", "work.tvx"}, "-m", "work.tvx"},
        {{"-r", "/usr/bin/xterm", "work.tvx"}, "/usr/bin/xterm", "work.tvx"},
        {{"work.tvx", "-r", "sig;"}, "sig;", "work.tvx"},
        {{"-r"}, "", std::nullopt},
    };
    // Each case also checks that a trigger spelled "-m" is taken as the trigger and does not set
    // startHidden.
    for (const auto &c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.runTrigger, c.trigger) << c.arguments.front();
        EXPECT_EQ(line.fileName, c.file) << c.arguments.front();
        EXPECT_FALSE(line.startHidden) << c.arguments.front();
    }
}

} // namespace
} // namespace tavrik::model
