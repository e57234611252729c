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
    for (int i = 0; i < 500 && ReadFileText(path).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFileText(path);
}

// The launcher's own way of opening: the desktop launcher of the X11 platform layer.
int Open(const std::string &file, const std::string &parameters)
{
    platform::posix::DesktopLauncher launcher;
    return launcher.launch(file, parameters, {}, 0).code;
}

class WelkinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A stand-in for the main program in a folder with a space: it saves its arguments.
        fs::create_directories(m_dir / "Tavrik 5");
        m_program = m_dir / "Tavrik 5" / "tavrik";
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n";
        fs::permissions(m_program, fs::perms::owner_all);
    }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-welkin"};
    fs::path m_dir = m_temporaryFolder.path();
    fs::path m_program;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(WelkinTest, StartsTheProgramWithTheHiddenSwitchAndShowsNothing)
{
    EXPECT_EQ(RunWelkin(m_program.string(), Open, m_boxes), 0);
    EXPECT_EQ(WaitForFile(m_dir / "Tavrik 5" / "args.txt"), "/m|");
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(WelkinTest, MissingProgramOrFolderShowsTheFileNotFoundText)
{
    for (const fs::path &missing : {m_dir / "Tavrik 5" / "gone", m_dir / "gone" / "tavrik"}) {
        m_boxes.shown.clear();
        EXPECT_EQ(RunWelkin(missing.string(), Open, m_boxes), 0);
        ASSERT_EQ(m_boxes.shown.size(), 1U) << missing;
        EXPECT_EQ(m_boxes.shown[0].caption, "Quorvane");
        EXPECT_EQ(m_boxes.shown[0].text, "It seems that your default Web browser is not properly set up.");
        EXPECT_EQ(m_boxes.shown[0].icon, platform::MessageIcon::Error);
    }
    EXPECT_EQ(Open((m_dir / "Tavrik 5" / "gone").string(), "/m"), platform::LaunchCode::FileNotFound);
    EXPECT_EQ(Open((m_dir / "gone" / "tavrik").string(), "/m"), platform::LaunchCode::PathNotFound);
}

TEST_F(WelkinTest, ShellResultsOfOtherFailures)
{
    const fs::path notExecutable = m_dir / "program.elf";
    std::ofstream(notExecutable) << "\x7f"
                                    "ELF";
    fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path badFormat = m_dir / "bad";
    std::ofstream(badFormat) << "\x7f"
                                "ELF not really";
    fs::permissions(badFormat, fs::perms::owner_all);
    EXPECT_EQ(Open(badFormat.string(), "/m"), platform::LaunchCode::BadFormat);
    if (platform::posix::SearchPath("xdg-open", platform::posix::SearchPathVariable(), true).empty()) {
        EXPECT_EQ(Open(notExecutable.string(), "/m"), platform::LaunchCode::NoAssociation);
    }
    EXPECT_EQ(Open("", "/m"), platform::LaunchCode::FileNotFound);
    EXPECT_EQ(Open("no-such-program-tavrik", "/m"), platform::LaunchCode::FileNotFound);
}

TEST(WelkinTextsTest, EachFailureCodeHasItsText)
{
    const struct {
        int code;
        const char *text;
    } cases[] = {
        {0, "The operating system is out of memory or resources."},
        {2, "It seems that your default Web browser is not properly set up."},
        {3, "It seems that your default Web browser is not properly set up."},
        {27, "It seems that your default Web browser is not properly set up."},
        {5, "The operating system denied access to the specified file. "},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {28, "The DDE transaction could not be completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not be completed because other DDE transactions were being processed."},
        {31, "There is no application associated with the given filename extension."},
        {32, "The specified dynamic-link library was not found. "},
    };
    for (const auto &c : cases) {
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(RunWelkin(
                      "x", [&c](const std::string &, const std::string &) { return c.code; }, boxes),
            0);
        ASSERT_EQ(boxes.shown.size(), 1U) << c.code;
        EXPECT_EQ(boxes.shown[0].text, c.text);
        EXPECT_EQ(boxes.shown[0].caption, "Quorvane");
    }
    for (const int silent : {1, 4, 26, 33, 42}) {
        ScriptedMessageBoxes boxes;
        RunWelkin(
            "x", [silent](const std::string &, const std::string &) { return silent; }, boxes);
        EXPECT_TRUE(boxes.shown.empty()) << silent;
    }
}

TEST(WelkinTextsTest, TheTailIsOneFileName)
{
    EXPECT_EQ(CommandTail({"/opt/Tavrik 5/tavrik"}), "/opt/Tavrik 5/tavrik");
    EXPECT_EQ(CommandTail({"\"/opt/Tavrik", "5/tavrik\""}), "/opt/Tavrik 5/tavrik");
    EXPECT_EQ(CommandTail({}), "");
}

// The real program, without a display: its message goes to standard error.
TEST_F(WelkinTest, TheLauncherProgramAgainstAMissingAndARealProgram)
{
    const std::string run = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + std::string(TAVRIK_WELKIN) + " ";
    const fs::path errors = m_dir / "stderr.txt";
    EXPECT_EQ(std::system((run + "'" + (m_dir / "gone").string() + "' 2>" + errors.string()).c_str()), 0);
    EXPECT_EQ(ReadFileText(errors), "Quorvane: It seems that your default Web browser is not properly set up.\n");

    EXPECT_EQ(std::system((run + "'" + m_program.string() + "' 2>" + errors.string()).c_str()), 0);
    EXPECT_EQ(WaitForFile(m_dir / "Tavrik 5" / "args.txt"), "/m|");
    EXPECT_EQ(ReadFileText(errors), "");
}

} // namespace
} // namespace tavrik::launcher
