/*
 * Tests the run-once entry twice: once as the Exec line that RunOnceEntryText builds, and once
 * written by WriteRunOnceEntry into a temporary XDG config folder and launched by gio, which is
 * skipped when gio is not on the path. The launched program is a shell script that writes each
 * word it receives on its own line.
 */
#include "run_once_entry.h"

#include "platform/posix/child_process.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/program_files.h"
#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tavrik::engine {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;
using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;
using platform::testing::WriteFileText;

TEST(RunOnceEntryTest, TheEntryRemovesItselfAndRunsTheMacroWithoutAShellReadingTheArguments)
{
    // The quotes inside -r"Ctrl + A" only group words and are dropped, giving the one word -rCtrl
    // + A, while the ";" stays inside its word.
    const std::string text = RunOnceEntryText(
        "/opt/tavrik/tavrik", "/home/u/.config/autostart/e.desktop", "-r\"Ctrl + A\" \"/a b;rm x.tvx\"");
    EXPECT_NE(text.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    // The fixed script gets the entry path as $0 and the program and its words as "$@"; each "$"
    // is escaped with a backslash in the Exec value.
    EXPECT_EQ(platform::posix::DesktopEntryValue(text, "Exec"),
        R"("/bin/sh" "-c" "rm -f -- \"\$0\"; exec \"\$@\"" "/home/u/.config/autostart/e.desktop" )"
        R"("/opt/tavrik/tavrik" "-rCtrl + A" "/a b;rm x.tvx")")
        << text;
}

// Written into the autostart folder and read back by the desktop's own launcher, the
// entry deletes itself and starts the program with the very words it was given.
TEST(RunOnceEntryTest, TheDesktopRunsTheEntryWithTheSameArguments)
{
    TemporaryFolder home("tavrik-run-once");
    ScopedEnvironment environment;
    environment.set("HOME", home.string());
    environment.set("XDG_CONFIG_HOME", (home / "config").string());
    // The space and "$args" in the path only survive if neither the launcher nor the shell splits
    // or expands it.
    const fs::path program = home / "bin dir" / "record $args";
    // The script writes args.tmp and then renames it, so args.txt appears only once it is whole.
    WriteFileText(program,
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$HOME/args.tmp\"\n"
        "mv \"$HOME/args.tmp\" \"$HOME/args.txt\"\n");
    fs::permissions(program, fs::perms::owner_all);

    // Quotes, "%", backticks and $HOME must reach the program literally, as the expected file
    // below shows.
    ASSERT_TRUE(WriteRunOnceEntry(program.string(), R"(-r"Say \"Hi\" 100% `now` $HOME" "/home/u/My macros.tvx")"));
    const fs::path entry = home / "config" / "autostart" / kRunOnceEntryName;
    ASSERT_TRUE(fs::exists(entry));
    // Nothing but the entry itself: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), fs::directory_iterator()), 1);

    const std::string gio = platform::posix::SearchPath("gio", platform::posix::SearchPathVariable(), true);
    if (gio.empty())
        GTEST_SKIP() << "gio is not installed";
    ASSERT_EQ(platform::posix::RunProgram({gio, "launch", entry.string()}), 0);
    // gio launch does not wait for the program, so this polls for at most 500 × 10 ms, which is 5
    // seconds.
    for (int i = 0; i < 500 && !fs::exists(home / "args.txt"); ++i)
        usleep(10000);
    EXPECT_EQ(ReadFileText(home / "args.txt"), "-rSay \"Hi\" 100% `now` $HOME\n/home/u/My macros.tvx\n");
    EXPECT_FALSE(fs::exists(entry));
}

} // namespace
} // namespace tavrik::engine
