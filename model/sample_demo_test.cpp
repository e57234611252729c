/*
 * Tests SampleDemo against a temporary folder, a fake launcher that records what it opens, and
 * fake windows with titles and a foreground. The data folder lies two levels down in folders not
 * yet made, so open must create them before the file.
 */
#include "model/sample_demo.h"

#include "platform/testing/fake_program_launcher.h"
#include "platform/testing/fake_window_services.h"
#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

namespace tavrik::model {
namespace {

namespace LaunchCode = platform::LaunchCode;
using platform::testing::ReadFileText;

class SampleDemoTest : public ::testing::Test {
protected:
    platform::testing::TemporaryFolder folder{"tavrik-demo"};
    platform::testing::FakeProgramLauncher launcher;
    platform::testing::FakeWindowServices windows;
    SampleDemo demo{{launcher, windows, folder / "data/Tavrik"}};
};

TEST_F(SampleDemoTest, OpensANewTextFileAndPlaysOnlyOnceItsWindowIsInFront)
{
    // Another window has the focus first, to show that the demo never treats it as its target.
    const platform::WindowId other = windows.addWindow("notes.txt - Editor");
    windows.activate(other);
    EXPECT_EQ(demo.open("Ctrl + Alt + G"), std::nullopt);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].first, (folder / "data/Tavrik/Tavrik demo.txt").string());
    EXPECT_EQ(launcher.opened[0].second, "text/plain");
    EXPECT_TRUE(std::filesystem::is_regular_file(demo.file()));

    // Not yet there: the window with the focus is never the target.
    EXPECT_FALSE(demo.activateWhenShown());
    EXPECT_EQ(windows.foregroundWindow(), other);
    // Any window whose title contains the demo title text counts, whatever the editor adds around
    // it.
    const platform::WindowId target = windows.addWindow("Tavrik demo.txt (~/.local/share/Quorvane/Tavrik) - Editor");
    EXPECT_TRUE(demo.activateWhenShown());
    EXPECT_EQ(windows.foregroundWindow(), target);

    // Its window open already: nothing is launched again, and what was typed stays.
    platform::testing::WriteFileText(demo.file(), "Hello from Tavrik!\n");
    EXPECT_EQ(demo.open("Ctrl + Alt + G"), std::nullopt);
    EXPECT_EQ(launcher.opened.size(), 1u);
    windows.removeWindow(target);
    // With the window gone, open again returns nothing. The existing file keeps its contents
    // because it is opened for appending.
    EXPECT_EQ(demo.open("Ctrl + Alt + G"), std::nullopt);
    EXPECT_EQ(ReadFileText(demo.file()), "Hello from Tavrik!\n");
}

TEST_F(SampleDemoTest, SaysWhyInsteadOfTypingElsewhere)
{
    const struct {
        int launch;
        const char *starts;
    } cases[] = {
        {LaunchCode::NoAssociation,
            "Your desktop has no program for plain-text files, so the sample macro does not run"},
        {LaunchCode::FileNotFound, "Tavrik could not start the desktop's program for plain-text files, so"},
    };
    for (const auto &c : cases) {
        // Each launch code gives its own text; only the start is compared.
        launcher.defaultProgramResult = c.launch;
        const std::optional<std::string> problem = demo.open("Ctrl + Alt + G");
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->starts_with(c.starts)) << *problem;
    }
    launcher.defaultProgramResult = LaunchCode::NoAssociation;
    // The no-association advice ends with the trigger passed to open.
    EXPECT_TRUE(demo.open("Ctrl + Alt + G")->ends_with("press Activate Hot Keys & Hide and Ctrl + Alt + G."));

    // A data folder that cannot be made: nothing is launched.
    platform::testing::WriteFileText(folder / "blocked", "a file where the folder should be");
    SampleDemo blocked{{launcher, windows, folder / "blocked/Tavrik"}};
    // Cleared so the check below sees only what the blocked demo launched.
    launcher.opened.clear();
    const std::optional<std::string> problem = blocked.open("Ctrl + Alt + G");
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->starts_with("Tavrik could not make the file ")) << *problem;
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_FALSE(SampleDemo::notShownText().empty());
}

} // namespace
} // namespace tavrik::model
