// Finding, activating and launching windows against a real X server (Xvfb with openbox).
#include "contract/virtual_keys.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"
#include "platform/x11/testing/x_server_test.h"
#include "platform/x11/testing/x_test_support.h"
#include "platform/x11/x11_window_services.h"
#include "playback/launching.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tavrik::platform::x11 {

using platform::posix::DesktopLauncher;

namespace vk = contract::vk;
namespace {

using testing::KeyLogger;
using testing::RunXdotool;
using testing::WaitUntil;
using testing::X11PlatformTest;
// Not an F key: with Ctrl and Alt those switch virtual terminals in the server.
constexpr uint32_t kKeyJ = vk::KeyA + 9;

TEST_F(X11PlatformTest, FindsAndActivatesWindowsByPartialTitle)
{
    X11WindowServices windows(m_display.get());
    ASSERT_TRUE(windows.hasWindowManager());
    KeyLogger older(TAVRIK_PROGRAM_DIR, "Ledger alpha - Tavrik test");
    ASSERT_TRUE(older.waitUntilFocused());
    KeyLogger newer(TAVRIK_PROGRAM_DIR, "Ledger beta - Tavrik test");
    ASSERT_TRUE(newer.waitUntilFocused());
    KeyLogger studio(TAVRIK_PROGRAM_DIR, "Ledger - Microsoft Developer Studio");
    ASSERT_TRUE(studio.waitUntilFocused());

    // The topmost matching window comes first; the studio window never matches.
    const WindowId beta = playback::FindWindowByPartialTitle(windows, "Ledger");
    ASSERT_NE(beta, 0U);
    EXPECT_EQ(windows.windowTitle(beta), "Ledger beta - Tavrik test");
    EXPECT_EQ(playback::FindWindowByPartialTitle(windows, "ledger"), 0U);
    EXPECT_EQ(playback::FindWindowByPartialTitle(windows, "Developer Studio"), 0U);

    const WindowId alpha = playback::FindWindowByPartialTitle(windows, "alpha");
    ASSERT_NE(alpha, 0U);
    DesktopLauncher launcher;
    const auto outcome = playback::LaunchAndActivate(windows, launcher, "alpha - Tavrik", "", "", "");
    EXPECT_EQ(outcome.result, playback::LaunchResult::Done);
    EXPECT_TRUE(WaitUntil([&] { return windows.foregroundWindow() == alpha; }));
    // Now alpha is on top, so it is the first match.
    EXPECT_TRUE(WaitUntil([&] { return playback::FindWindowByPartialTitle(windows, "Ledger") == alpha; }));
    EXPECT_EQ(playback::LaunchAndActivate(windows, launcher, "No such window", "", "", "").result,
        playback::LaunchResult::NoWindow);

    // A window titled exactly "Tavrik" (one of the program's message boxes) stops the search.
    KeyLogger box(TAVRIK_PROGRAM_DIR, "Tavrik");
    ASSERT_TRUE(box.waitUntilFocused());
    EXPECT_EQ(
        playback::LaunchAndActivate(windows, launcher, "beta", "", "", "").result, playback::LaunchResult::Nothing);
}

TEST_F(X11PlatformTest, LaunchAndActivateStartsAProgramInItsFolder)
{
    X11WindowServices windows(m_display.get());
    DesktopLauncher launcher;
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-launch");
    const std::string folder = temporaryFolder.string();
    const std::string marker = folder + "/started";
    // The shell runs here as the program launched, with its arguments as parameters.
    const auto outcome = playback::LaunchAndActivate(windows, launcher, "Launched logger",
        std::string(TAVRIK_PROGRAM_DIR) + "/tavrik-key-logger", "'Launched logger' log.txt", folder);
    EXPECT_EQ(outcome.result, playback::LaunchResult::Done);
    EXPECT_NE(outcome.process, 0);
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder + "/log.txt"); }));
    EXPECT_TRUE(WaitUntil([&] { return playback::FindWindowByPartialTitle(windows, "Launched logger") != 0; }));
    if (outcome.process > 0)
        ::kill(static_cast<pid_t>(outcome.process), SIGTERM);
    EXPECT_EQ(playback::LaunchAndActivate(windows, launcher, "x", folder + "/missing-program", "", "").result,
        playback::LaunchResult::NotStarted);
}

TEST_F(X11PlatformTest, LaunchProgramReportsTheResultCodes)
{
    DesktopLauncher launcher;
    platform::testing::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(playback::LaunchProgram(launcher, boxes, "/nonexistent-tavrik/program", "", 1));
    EXPECT_FALSE(playback::LaunchProgram(launcher, boxes, "tavrik-no-such-program", "", 1));
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-lp");
    const std::string folder = temporaryFolder.string();
    const std::string script = folder + "/write-marker";
    // The marker appears whole (written aside, then renamed), so the test never reads it half written.
    std::ofstream(script)
        << "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$1\" > \"$d/marker.part\"\nmv \"$d/marker.part\" \"$d/marker\"\n";
    ::chmod(script.c_str(), 0755);
    EXPECT_TRUE(playback::LaunchProgram(launcher, boxes, script, "hello", 1));
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[0].text, "The specified path (/nonexistent-tavrik/program) was not found.");
    EXPECT_EQ(boxes.shown[1].text, "The specified file (tavrik-no-such-program) was not found.");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder + "/marker"); }));
    EXPECT_EQ(testing::ReadLines(folder + "/marker"), std::vector<std::string>{"hello"});
}

// Without a window manager the root window's children stand for the client list and
// activation sets the focus directly.
class X11BareDisplayTest : public X11PlatformTest {
protected:
    static void SetUpTestSuite() { startSession(false); }
};

TEST_F(X11BareDisplayTest, FindsAndActivatesWindowsWithoutAWindowManager)
{
    X11WindowServices windows(m_display.get());
    EXPECT_FALSE(windows.hasWindowManager());
    KeyLogger first(TAVRIK_PROGRAM_DIR, "Bare first");
    KeyLogger second(TAVRIK_PROGRAM_DIR, "Bare second");
    ASSERT_TRUE(WaitUntil([&] {
        return playback::FindWindowByPartialTitle(windows, "Bare first") != 0 &&
            playback::FindWindowByPartialTitle(windows, "Bare second") != 0;
    }));
    DesktopLauncher launcher;
    for (const char *title : {"Bare first", "Bare second", "Bare first"}) {
        const WindowId window = playback::FindWindowByPartialTitle(windows, title);
        EXPECT_EQ(
            playback::LaunchAndActivate(windows, launcher, title, "", "", "").result, playback::LaunchResult::Done);
        EXPECT_TRUE(WaitUntil([&] { return windows.foregroundWindow() == window; })) << title;
    }
    // Keys now reach the activated window.
    ASSERT_TRUE(RunXdotool({"key", "k"}));
    EXPECT_TRUE(WaitUntil([&] { return first.typedText() == "k"; }));
    EXPECT_EQ(second.typedText(), "");
}

} // namespace
} // namespace tavrik::platform::x11
