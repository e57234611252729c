// Window services, hot keys and launching against a real X server (Xvfb with openbox).
#include "desktop_launcher.h"
#include "engine/launching.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/virtual_keys.h"
#include "testing/x_server_test.h"
#include "testing/x_test_support.h"
#include "x11_hot_keys.h"
#include "x11_window_services.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tavrik::platform::x11 {
namespace {

using testing::KeyLogger;
using testing::RunXdotool;
using testing::WaitUntil;
// Not an F key: with Ctrl and Alt those switch virtual terminals in the server.
constexpr uint32_t kKeyJ = vk::KeyA + 9;

// Every test gets its own display connection, opened once the X session of the suite is running,
// and it stays open for the whole test.
class X11PlatformTest : public testing::XServerTest {
protected:
    void SetUp() override
    {
        XServerTest::SetUp();
        m_display = OpenDisplay();
        ASSERT_NE(m_display, nullptr);
    }

    DisplayPtr m_display;
};

// The three loggers open in order, so the studio window ends up on top and beta is the topmost
// window with "Ledger" that can match.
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
    const WindowId beta = engine::FindWindowByPartialTitle(windows, "Ledger");
    ASSERT_NE(beta, 0U);
    EXPECT_EQ(windows.windowTitle(beta), "Ledger beta - Tavrik test");
    // The title search is case-sensitive: lowercase "ledger" finds nothing.
    EXPECT_EQ(engine::FindWindowByPartialTitle(windows, "ledger"), 0U);
    EXPECT_EQ(engine::FindWindowByPartialTitle(windows, "Developer Studio"), 0U);

    const WindowId alpha = engine::FindWindowByPartialTitle(windows, "alpha");
    ASSERT_NE(alpha, 0U);
    DesktopLauncher launcher;
    // No program is given, so only the window whose title contains "alpha - Tavrik" is activated.
    const auto outcome = engine::LaunchAndActivate(windows, launcher, "alpha - Tavrik", "", "", "");
    EXPECT_EQ(outcome.result, engine::LaunchResult::Done);
    // Activation goes through the window manager, so focus and stacking are polled rather than
    // checked once.
    EXPECT_TRUE(WaitUntil([&] { return windows.foregroundWindow() == alpha; }));
    // Now alpha is on top, so it is the first match.
    EXPECT_TRUE(WaitUntil([&] { return engine::FindWindowByPartialTitle(windows, "Ledger") == alpha; }));
    // With no matching window and no program to start, the result is NoWindow.
    EXPECT_EQ(engine::LaunchAndActivate(windows, launcher, "No such window", "", "", "").result,
        engine::LaunchResult::NoWindow);

    // A window titled exactly "Tavrik" (one of the program's message boxes) stops the search.
    KeyLogger box(TAVRIK_PROGRAM_DIR, "Tavrik");
    ASSERT_TRUE(box.waitUntilFocused());
    // Beta still exists, yet the window titled exactly "Tavrik" turns the result into Nothing.
    EXPECT_EQ(engine::LaunchAndActivate(windows, launcher, "beta", "", "", "").result, engine::LaunchResult::Nothing);
}

TEST_F(X11PlatformTest, LaunchAndActivateStartsAProgramInItsFolder)
{
    X11WindowServices windows(m_display.get());
    DesktopLauncher launcher;
    // The process id in the folder name keeps concurrent test runs apart.
    const std::string folder = std::filesystem::temp_directory_path() / ("tavrik-launch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string marker = folder + "/started";
    // The shell runs here as the program launched, with its arguments as parameters.
    const auto outcome = engine::LaunchAndActivate(windows, launcher, "Launched logger",
        std::string(TAVRIK_PROGRAM_DIR) + "/tavrik-key-logger", "'Launched logger' log.txt", folder);
    EXPECT_EQ(outcome.result, engine::LaunchResult::Done);
    EXPECT_NE(outcome.process, 0);
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder + "/log.txt"); }));
    EXPECT_TRUE(WaitUntil([&] { return engine::FindWindowByPartialTitle(windows, "Launched logger") != 0; }));
    // The id is checked to be positive, because kill with 0 would signal the whole process group.
    if (outcome.process > 0)
        ::kill(static_cast<pid_t>(outcome.process), SIGTERM);
    // A program path that does not exist gives NotStarted.
    EXPECT_EQ(engine::LaunchAndActivate(windows, launcher, "x", folder + "/missing-program", "", "").result,
        engine::LaunchResult::NotStarted);
    std::filesystem::remove_all(folder);
}

TEST_F(X11PlatformTest, LaunchProgramReportsTheResultCodes)
{
    DesktopLauncher launcher;
    platform::testing::ScriptedMessageBoxes boxes;
    // A path with a slash and a bare name fail with different messages, as the two boxes checked
    // below show.
    EXPECT_FALSE(engine::LaunchProgram(launcher, boxes, "/nonexistent-tavrik/program", "", 1));
    EXPECT_FALSE(engine::LaunchProgram(launcher, boxes, "tavrik-no-such-program", "", 1));
    const std::string folder = std::filesystem::temp_directory_path() / ("tavrik-lp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string script = folder + "/write-marker";
    // The marker appears whole (written aside, then renamed), so the test never reads it half written.
    std::ofstream(script)
        << "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$1\" > \"$d/marker.part\"\nmv \"$d/marker.part\" \"$d/marker\"\n";
    ::chmod(script.c_str(), 0755);
    EXPECT_TRUE(engine::LaunchProgram(launcher, boxes, script, "hello", 1));
    // The successful launch shows no box, so only the two failures are counted.
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[0].text, "The specified path (/nonexistent-tavrik/program) was not found.");
    EXPECT_EQ(boxes.shown[1].text, "The specified file (tavrik-no-such-program) was not found.");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    // Launching does not wait for the program, so the marker is polled.
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder + "/marker"); }));
    EXPECT_EQ(testing::ReadLines(folder + "/marker"), std::vector<std::string>{"hello"});
    std::filesystem::remove_all(folder);
}

// Num Lock is switched on between the two chords and off again at the end, so a hot key must fire
// in both states and later tests start with it off.
TEST_F(X11PlatformTest, HotKeysReachTheirOwnerAlsoWithNumLockAndRefuseHeldKeys)
{
    std::unique_ptr<X11HotKeys> hotKeys = X11HotKeys::open();
    ASSERT_NE(hotKeys, nullptr);
    std::vector<int> pressed;
    hotKeys->setHandler([&](int id) { pressed.push_back(id); });
    ASSERT_TRUE(hotKeys->registerHotKey(7, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
    ASSERT_TRUE(hotKeys->registerHotKey(-2, vk::Pause, 0).registered);
    auto pump = [&](size_t count) {
        return WaitUntil([&] {
            hotKeys->processEvents();
            return pressed.size() >= count;
        });
    };

    ASSERT_TRUE(RunXdotool({"key", "ctrl+alt+j"}));
    ASSERT_TRUE(pump(1));
    ASSERT_TRUE(RunXdotool({"key", "Num_Lock"}));
    ASSERT_TRUE(RunXdotool({"key", "Pause"}));
    ASSERT_TRUE(pump(2));
    ASSERT_TRUE(RunXdotool({"key", "ctrl+alt+j"}));
    ASSERT_TRUE(pump(3));
    ASSERT_TRUE(RunXdotool({"key", "Num_Lock"}));
    EXPECT_EQ(pressed, (std::vector<int>{7, -2, 7}));

    // The same key once more in this process, and held by another client.
    const HotKeyResult twice = hotKeys->registerHotKey(8, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(twice.registered);
    // The refusal reason names the key, so the user can tell which shortcut failed.
    EXPECT_NE(twice.reason.find("Ctrl + Alt + J"), std::string::npos) << twice.reason;
    std::unique_ptr<X11HotKeys> other = X11HotKeys::open();
    ASSERT_NE(other, nullptr);
    const HotKeyResult held = other->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(held.registered);
    EXPECT_NE(held.reason.find("Ctrl + Alt + J"), std::string::npos) << held.reason;
    // A key held by another client gets a different reason from one this object already
    // registered.
    EXPECT_NE(held.reason.find("another program"), std::string::npos) << held.reason;

    // Once released, the other client may take it.
    hotKeys->unregisterHotKey(7);
    // Unregistering releases the server grab, so another connection can take the same key.
    EXPECT_TRUE(other->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
}

// Without a window manager the root window's children stand for the client list and
// activation sets the focus directly.
class X11BareDisplayTest : public X11PlatformTest {
protected:
    // Runs once for the suite: every test here shares a session started without a window manager.
    static void SetUpTestSuite() { startSession(false); }
};

TEST_F(X11BareDisplayTest, FindsAndActivatesWindowsWithoutAWindowManager)
{
    X11WindowServices windows(m_display.get());
    EXPECT_FALSE(windows.hasWindowManager());
    KeyLogger first(TAVRIK_PROGRAM_DIR, "Bare first");
    KeyLogger second(TAVRIK_PROGRAM_DIR, "Bare second");
    ASSERT_TRUE(WaitUntil([&] {
        return engine::FindWindowByPartialTitle(windows, "Bare first") != 0 &&
            engine::FindWindowByPartialTitle(windows, "Bare second") != 0;
    }));
    DesktopLauncher launcher;
    // First, second, then first again, so every step must move the focus to a different window.
    for (const char *title : {"Bare first", "Bare second", "Bare first"}) {
        const WindowId window = engine::FindWindowByPartialTitle(windows, title);
        EXPECT_EQ(engine::LaunchAndActivate(windows, launcher, title, "", "", "").result, engine::LaunchResult::Done);
        EXPECT_TRUE(WaitUntil([&] { return windows.foregroundWindow() == window; })) << title;
    }
    // Keys now reach the activated window.
    ASSERT_TRUE(RunXdotool({"key", "k"}));
    // Only the window activated last receives the key typed afterwards.
    EXPECT_TRUE(WaitUntil([&] { return first.typedText() == "k"; }));
    EXPECT_EQ(second.typedText(), "");
}

} // namespace
} // namespace tavrik::platform::x11
