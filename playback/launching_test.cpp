/*
 * Checks the playback launch helpers against in-memory fakes. FakeWindowServices lists windows in
 * the order they were added and records each activation. FakeProgramLauncher answers each program
 * with the code set in results and records every launch, and ScriptedMessageBoxes records the
 * boxes shown. LocateProgramFile is checked against real files in a temporary folder.
 */
#include "launching.h"

#include "platform/testing/fake_program_launcher.h"
#include "platform/testing/fake_window_services.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tavrik::playback {
namespace {

namespace LaunchCode = platform::LaunchCode;
using platform::testing::FakeProgramLauncher;
using platform::testing::FakeWindowServices;

// "notes.txt" skips the first window, which is excluded though it matches, and the upper-case one,
// so the third window wins over the fourth. "NOTES" matches only the upper-case title, "Notes"
// matches none, and "Developer Studio" appears only in the excluded title.
TEST(FindWindowByPartialTitle, MatchesCaseSensitivelyFirstInOrderAndSkipsTheStudio)
{
    FakeWindowServices windows;
    const auto studio = windows.addWindow("notes.txt - Microsoft Developer Studio");
    const auto upper = windows.addWindow("NOTES.TXT - Editor");
    const auto first = windows.addWindow("notes.txt - Editor");
    const auto second = windows.addWindow("other notes.txt");
    (void)studio;
    (void)upper;
    (void)second;

    EXPECT_EQ(FindWindowByPartialTitle(windows, "notes.txt"), first);
    EXPECT_EQ(FindWindowByPartialTitle(windows, "NOTES"), upper);
    EXPECT_EQ(FindWindowByPartialTitle(windows, "Notes"), 0U);
    EXPECT_EQ(FindWindowByPartialTitle(windows, "Developer Studio"), 0U);
    // A later search for something absent finds nothing, whatever was found before.
    EXPECT_EQ(FindWindowByPartialTitle(windows, "Spreadsheet"), 0U);
}

TEST(LaunchAndActivate, ResultsForEachCombination)
{
    struct Case {
        const char *name;
        std::string title;
        std::string program;
        int launchCode;
        int result;
        bool launched;
        bool activated;
    };
    // Each row is one path through LaunchAndActivate; "Editor" matches "Editor - file" and
    // "Absent" matches nothing. The FileNotFound row expects no activation even though the window
    // exists, because a failed launch returns before the search.
    const Case cases[] = {
        {"nothing asked", "", "", LaunchCode::Success, LaunchResult::Nothing, false, false},
        {"window found", "Editor", "", LaunchCode::Success, LaunchResult::Done, false, true},
        {"no window, nothing launched", "Absent", "", LaunchCode::Success, LaunchResult::NoWindow, false, false},
        {"no window, program started", "Absent", "prog", LaunchCode::Success, LaunchResult::Done, true, false},
        {"program started, window found", "Editor", "prog", LaunchCode::Success, LaunchResult::Done, true, true},
        {"program missing: no search", "Editor", "prog", LaunchCode::FileNotFound, LaunchResult::NotStarted, false,
            false},
        {"launch only", "", "prog", LaunchCode::Success, LaunchResult::Done, true, false},
    };
    // Fresh fakes for each case keep the activation and launch records of earlier rows out of the
    // checks.
    for (const Case &c : cases) {
        FakeWindowServices windows;
        windows.addWindow("Other");
        const auto editor = windows.addWindow("Editor - file");
        FakeProgramLauncher launcher;
        launcher.results["prog"] = c.launchCode;
        const auto outcome = LaunchAndActivate(windows, launcher, c.title, c.program, "-a b", "/tmp");
        EXPECT_EQ(outcome.result, c.result) << c.name;
        // A nonzero process stands for a successful launch, since LaunchAndActivate leaves it 0
        // otherwise.
        EXPECT_EQ(outcome.process != 0, c.launched) << c.name;
        EXPECT_EQ(!windows.activated.empty(), c.activated) << c.name;
        if (c.activated) {
            EXPECT_EQ(windows.activated.front(), editor) << c.name;
        }
        if (!c.program.empty()) {
            ASSERT_EQ(launcher.launches.size(), 1U) << c.name;
            EXPECT_EQ(launcher.launches[0].parameters, "-a b");
            EXPECT_EQ(launcher.launches[0].folder, "/tmp");
        }
    }
}

TEST(LaunchAndActivate, OwnMessageBoxStopsTheWindowSearch)
{
    FakeWindowServices windows;
    windows.addWindow("Tavrik");
    windows.addWindow("Editor");
    FakeProgramLauncher launcher;
    // Nothing rather than NoWindow: with no program and the search skipped, the result keeps its
    // initial value.
    EXPECT_EQ(LaunchAndActivate(windows, launcher, "Editor", "", "", "").result, LaunchResult::Nothing);
    EXPECT_TRUE(windows.activated.empty());
    // Only the exact title counts.
    FakeWindowServices others;
    others.addWindow("Tavrik - macros.tvx");
    others.addWindow("Editor");
    EXPECT_EQ(LaunchAndActivate(others, launcher, "Editor", "", "", "").result, LaunchResult::Done);
}

// Codes 0, 2, 3 and 11 have texts, with the program filled in for 2 and 3; 5 and 31 give empty
// text. The expected texts equal the strings passed to Translate.
TEST(LaunchFailureText, TextsOfTheResultCodes)
{
    EXPECT_EQ(LaunchFailureText(0, "x"), "The system is out of memory or resources.");
    EXPECT_EQ(LaunchFailureText(2, "/opt/app"), "The specified file (/opt/app) was not found.");
    EXPECT_EQ(LaunchFailureText(3, "/no/dir/app"), "The specified path (/no/dir/app) was not found.");
    EXPECT_EQ(LaunchFailureText(11, "x"), "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    EXPECT_EQ(LaunchFailureText(5, "x"), "");
    EXPECT_EQ(LaunchFailureText(31, "x"), "");
}

TEST(RunProgramList, ShowsEachFailureAndGoesOn)
{
    FakeProgramLauncher launcher;
    launcher.results["missing"] = LaunchCode::FileNotFound;
    platform::testing::ScriptedMessageBoxes boxes;
    // Entries are program, parameters and show; only "missing" has a failing code, and the others,
    // having no result set, start.
    RunProgramList(launcher, boxes, {{"first", "-1", 1}, {"missing", "", 1}, {"third", "", 3}});
    ASSERT_EQ(launcher.launches.size(), 3U);
    EXPECT_EQ(launcher.launches[0].parameters, "-1");
    EXPECT_EQ(launcher.launches[2].program, "third");
    EXPECT_EQ(launcher.launches[2].show, 3);
    // One box for the one failure, while the third entry was still launched after it, with its
    // show value 3.
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].text, "The specified file (missing) was not found.");
    EXPECT_EQ(boxes.shown[0].icon, platform::MessageIcon::Error);
}

class LocateProgramFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder / "bin");
        std::ofstream(m_folder / "bin" / "tool");
        std::ofstream(m_folder / "bin" / "game.exe");
        std::ofstream(m_folder / "bin" / "chime.wav");
    }
    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-locate"};
    // Declared after m_temporaryFolder because members are initialised in declaration order;
    // placed above it, this would read a folder not yet constructed.
    std::filesystem::path m_folder = m_temporaryFolder.path();
};

TEST_F(LocateProgramFileTest, FindsExistingNamesAndSearchesThePath)
{
    const std::string bin = (m_folder / "bin").string();
    // The nonexistent first entry checks that the search moves on along the path.
    const std::string path = "/nonexistent:" + bin;
    const std::string existing = (m_folder / "bin" / "tool").string();
    EXPECT_EQ(LocateProgramFile(existing, path), existing);
    EXPECT_EQ(LocateProgramFile("tool", path), bin + "/tool");
    // "game" is found only through the ".exe" retry. "chime.mp3" has an extension, so it gets no
    // retry and is not found. "/elsewhere/tool" is not searched because it has a directory part,
    // although tool exists in bin.
    EXPECT_EQ(LocateProgramFile("game", path), bin + "/game.exe");
    EXPECT_EQ(LocateProgramFile("chime.wav", path), bin + "/chime.wav");
    EXPECT_EQ(LocateProgramFile("absent", path), std::nullopt);
    EXPECT_EQ(LocateProgramFile("chime.mp3", path), std::nullopt);
    EXPECT_EQ(LocateProgramFile("/elsewhere/tool", path), std::nullopt);
    EXPECT_EQ(LocateProgramFile("", path), std::nullopt);
}

} // namespace
} // namespace tavrik::playback
