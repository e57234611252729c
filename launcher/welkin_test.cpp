/*
 * Tests RunWelkin, which starts the main program with the single argument /m and reports any
 * failure in a message box, and CommandTail, which turns the launcher's arguments into one file
 * name. The fixture writes a shell script into a folder whose name has a space, and the script
 * records the arguments it gets. The tests start the script with the desktop launcher or a lambda
 * returning a fixed launch code, then compare what the script wrote and what ScriptedMessageBoxes
 * recorded. The last test runs the built launcher without a display and reads its standard error
 * in two languages.
 */
#include "welkin.h"

#include "platform/posix/desktop_launcher.h"
#include "platform/posix/program_files.h"
#include "platform/testing/scripted_message_boxes.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tavrik::launcher {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;
using platform::testing::ScriptedMessageBoxes;

// The started program runs detached; give it a moment to write what it got.
std::string WaitForFile(const fs::path &path)
{
    // Polls at most 500 times, 10 ms apart, so it waits about five seconds; if the file never gets
    // text, the last read returns empty and the comparison fails.
    for (int i = 0; i < 500 && ReadFileText(path).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFileText(path);
}

// The launcher's own way of opening: the desktop launcher of the X11 platform layer.
int Open(const std::string &file, const std::string &parameters)
{
    platform::posix::DesktopLauncher launcher;
    // Only the numeric launch code is returned, so tests can compare it with platform::LaunchCode
    // values or pass Open straight to RunWelkin.
    return launcher.launch(file, parameters, {}, 0).code;
}

class WelkinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A stand-in for the main program in a folder with a space: it saves its arguments.
        fs::create_directories(m_dir / "Tavrik 5");
        m_program = m_dir / "Tavrik 5" / "tavrik";
        // The script prints each argument followed by '|' into args.txt beside itself, so one
        // argument "/m" is recorded as "/m|".
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n";
        // Gives the owner every permission so that the script can be executed.
        fs::permissions(m_program, fs::perms::owner_all);
    }

    // Declared before m_dir because members are built in declaration order, and m_dir is
    // initialised from this folder's path.
    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-welkin"};
    fs::path m_dir = m_temporaryFolder.path();
    fs::path m_program;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(WelkinTest, StartsTheProgramWithTheHiddenSwitchAndShowsNothing)
{
    EXPECT_EQ(RunWelkin(m_program.string(), Open, m_boxes), 0);
    // Exactly "/m|" shows the path with a space reached the script whole and the only argument
    // passed was /m.
    EXPECT_EQ(WaitForFile(m_dir / "Tavrik 5" / "args.txt"), "/m|");
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(WelkinTest, AMissingProgramOrFolderIsNamedInTheMessage)
{
    const struct {
        fs::path missing;
        const char *says;
    } cases[] = {
        {m_dir / "Tavrik 5" / "gone", "the program \""},
        {m_dir / "gone" / "tavrik", "the folder of \""},
    };
    for (const auto &c : cases) {
        // m_boxes belongs to the fixture, so it is emptied before each case to count only that
        // case's message.
        m_boxes.shown.clear();
        // RunWelkin returns 0 even when the start fails; the failure shows up only as a message.
        EXPECT_EQ(RunWelkin(c.missing.string(), Open, m_boxes), 0);
        ASSERT_EQ(m_boxes.shown.size(), 1U) << c.missing;
        EXPECT_EQ(m_boxes.shown[0].caption, "Quorvane");
        EXPECT_EQ(m_boxes.shown[0].text,
            "Tavrik could not be started: " + std::string(c.says) + c.missing.string() +
                "\" was not found. It may have been moved or uninstalled.");
        EXPECT_EQ(m_boxes.shown[0].icon, platform::MessageIcon::Error);
    }
    // A missing file in an existing folder gives FileNotFound, while a missing folder gives
    // PathNotFound; the two cases above depend on this split.
    EXPECT_EQ(Open((m_dir / "Tavrik 5" / "gone").string(), "/m"), platform::LaunchCode::FileNotFound);
    EXPECT_EQ(Open((m_dir / "gone" / "tavrik").string(), "/m"), platform::LaunchCode::PathNotFound);
}

TEST_F(WelkinTest, ShellResultsOfOtherFailures)
{
    const fs::path notExecutable = m_dir / "program.elf";
    std::ofstream(notExecutable) << "\x7f"
                                    "ELF";
    // Read and write only, with no execute bit, so it cannot be run as a program.
    fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path badFormat = m_dir / "bad";
    std::ofstream(badFormat) << "\x7f"
                                "ELF not really";
    fs::permissions(badFormat, fs::perms::owner_all);
    EXPECT_EQ(Open(badFormat.string(), "/m"), platform::LaunchCode::BadFormat);
    // Checks for NoAssociation only when xdg-open is not on the search path, since otherwise that
    // tool could open the file.
    if (platform::posix::SearchPath("xdg-open", platform::posix::SearchPathVariable(), true).empty()) {
        EXPECT_EQ(Open(notExecutable.string(), "/m"), platform::LaunchCode::NoAssociation);
    }
    // Both an empty name and a bare name that is not found on the path give FileNotFound.
    EXPECT_EQ(Open("", "/m"), platform::LaunchCode::FileNotFound);
    EXPECT_EQ(Open("no-such-program-tavrik", "/m"), platform::LaunchCode::FileNotFound);
}

TEST(WelkinTextsTest, EveryFailureSaysTavrikCouldNotBeStartedAndWhy)
{
    namespace LaunchCode = platform::LaunchCode;
    const struct {
        int code;
        const char *text;
    } cases[] = {
        {LaunchCode::OutOfResources, "Tavrik could not be started: the system is out of memory or resources."},
        {LaunchCode::OutOfMemory, "Tavrik could not be started: the system is out of memory or resources."},
        {LaunchCode::FileNotFound,
            "Tavrik could not be started: the program \"/opt/t/tavrik\" was not found. It may have been moved or "
            "uninstalled."},
        {LaunchCode::PathNotFound,
            "Tavrik could not be started: the folder of \"/opt/t/tavrik\" was not found. It may have been moved or "
            "uninstalled."},
        {LaunchCode::AccessDenied, "Tavrik could not be started: you are not allowed to run \"/opt/t/tavrik\"."},
        {LaunchCode::BadFormat,
            "Tavrik could not be started: \"/opt/t/tavrik\" is not a program that this system can run."},
        {LaunchCode::NoAssociation,
            "Tavrik could not be started: \"/opt/t/tavrik\" is not a program, and no program is set up to open it."},
        {1, "Tavrik could not be started from \"/opt/t/tavrik\"."},
        {32, "Tavrik could not be started from \"/opt/t/tavrik\"."},
    };
    for (const auto &c : cases) {
        ScriptedMessageBoxes boxes;
        // The lambda ignores its arguments and returns the scripted code, so each text can be
        // checked without starting anything.
        EXPECT_EQ(RunWelkin(
                      "/opt/t/tavrik", [&c](const std::string &, const std::string &) { return c.code; }, boxes),
            0);
        ASSERT_EQ(boxes.shown.size(), 1U) << c.code;
        EXPECT_EQ(boxes.shown[0].text, c.text);
        EXPECT_EQ(boxes.shown[0].caption, "Quorvane");
    }
    // Success and 42 both show no message, so a code like 42 is not reported as a failure.
    for (const int success : {LaunchCode::Success, 42}) {
        ScriptedMessageBoxes boxes;
        RunWelkin(
            "x", [success](const std::string &, const std::string &) { return success; }, boxes);
        EXPECT_TRUE(boxes.shown.empty()) << success;
    }
}

TEST(WelkinTextsTest, TheTailIsOneFileName)
{
    EXPECT_EQ(CommandTail({"/opt/Tavrik 5/tavrik"}), "/opt/Tavrik 5/tavrik");
    // Arguments split at the space are joined with one space and the surrounding quotes are
    // removed.
    EXPECT_EQ(CommandTail({"\"/opt/Tavrik", "5/tavrik\""}), "/opt/Tavrik 5/tavrik");
    EXPECT_EQ(CommandTail({}), "");
}

// The real program, without a display: its message goes to standard error, in the user's
// language.
TEST_F(WelkinTest, TheLauncherProgramAgainstAMissingAndARealProgram)
{
    // Unsetting the display variables leaves the launcher without a window system, so it writes
    // its message to standard error with the caption as a prefix.
    const std::string run = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + std::string(TAVRIK_WELKIN) + " ";
    const fs::path errors = m_dir / "stderr.txt";
    const std::string gone = (m_dir / "gone").string();
    const struct {
        const char *language;
        std::string says;
    } cases[] = {
        {"en",
            "Quorvane: Tavrik could not be started: the program \"" + gone +
                "\" was not found. It may have been moved or uninstalled.\n"},
        {"de",
            "Quorvane: Tavrik konnte nicht gestartet werden: Das Programm „" + gone +
                "“ wurde nicht gefunden. Es wurde vielleicht verschoben oder deinstalliert.\n"},
    };
    for (const auto &c : cases) {
        // The path is put in single quotes because it contains a space, and 2> overwrites the
        // error file on each run.
        const std::string command =
            "LANGUAGE=" + std::string(c.language) + " " + run + "'" + gone + "' 2>" + errors.string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ReadFileText(errors), c.says);
    }

    EXPECT_EQ(std::system((run + "'" + m_program.string() + "' 2>" + errors.string()).c_str()), 0);
    EXPECT_EQ(WaitForFile(m_dir / "Tavrik 5" / "args.txt"), "/m|");
    EXPECT_EQ(ReadFileText(errors), "");
}

} // namespace
} // namespace tavrik::launcher
