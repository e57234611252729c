/*
 * Tests the lookup of shipped files against two fake trees in a TemporaryFolder. One is build/bin
 * with its data beside it; the other is usr/lib/tavrik, whose data lies under usr/share/tavrik. A
 * table pairs a program folder, a page and the wanted languages with the expected path relative to
 * the root. The last test checks the real build folder named by TAVRIK_PROGRAM_DIR.
 */
#include "platform/posix/program_data.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDataTest, FoundBesideTheProgramsOrInTheInstalledShareFolder)
{
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-data");
    const fs::path &root = temporaryFolder.path();
    fs::create_directories(root / "build/bin/help");
    fs::create_directories(root / "usr/lib/tavrik");
    fs::create_directories(root / "usr/share/tavrik/help");
    std::ofstream(root / "build/bin/help/index.html") << "b";
    std::ofstream(root / "usr/share/tavrik/help/index.html") << "i";

    EXPECT_EQ(FindProgramData((root / "build/bin").string(), "help/index.html"),
        (root / "build/bin/help/index.html").string());
    EXPECT_EQ(FindProgramData((root / "usr/lib/tavrik").string(), "help/index.html"),
        (root / "usr/share/tavrik/help/index.html").string());
    // usr/lib/tavrik holds no help of its own, and the share tree lacks this page, so nothing is
    // found.
    EXPECT_FALSE(FindProgramData((root / "usr/lib/tavrik").string(), "help/missing.html"));
}

TEST(ProgramDataTest, HelpPagesInTheWantedLanguageElseInEnglish)
{
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-help");
    const fs::path &root = temporaryFolder.path();
    for (const char *folder : {"build/bin/help/de", "usr/lib/tavrik", "usr/share/tavrik/help/de"})
        fs::create_directories(root / folder);
    for (const char *file : {"build/bin/help/index.html", "build/bin/help/scheduling.html",
             "build/bin/help/de/scheduling.html", "usr/share/tavrik/help/index.html",
             "usr/share/tavrik/help/scheduling.html", "usr/share/tavrik/help/de/scheduling.html"})
        std::ofstream(root / file) << "page";

    // "fr" has no folder, so "DE", lowercased, is used; "en-US" stops the search before "de";
    // index.html has no German page, so the English one is used.
    const struct {
        const char *programFolder;
        const char *page;
        std::vector<std::string> languages;
        const char *expected; // empty: not found
    } cases[] = {
        {"build/bin", "scheduling.html", {}, "build/bin/help/scheduling.html"},
        {"usr/lib/tavrik", "scheduling.html", {}, "usr/share/tavrik/help/scheduling.html"},
        {"build/bin", "scheduling.html", {"de-DE"}, "build/bin/help/de/scheduling.html"},
        {"usr/lib/tavrik", "scheduling.html", {"de_AT.UTF-8"}, "usr/share/tavrik/help/de/scheduling.html"},
        {"usr/lib/tavrik", "scheduling.html", {"fr", "DE"}, "usr/share/tavrik/help/de/scheduling.html"},
        {"usr/lib/tavrik", "scheduling.html", {"en-US", "de"}, "usr/share/tavrik/help/scheduling.html"},
        {"usr/lib/tavrik", "index.html", {"de"}, "usr/share/tavrik/help/index.html"},
        {"usr/lib/tavrik", "missing.html", {"de"}, ""},
    };
    for (const auto &c : cases) {
        const std::optional<std::string> found = FindHelpPage((root / c.programFolder).string(), c.page, c.languages);
        // An empty expected string marks a case where no page is found.
        if (*c.expected == '\0')
            EXPECT_FALSE(found) << c.page;
        else
            EXPECT_EQ(found, (root / c.expected).string()) << c.programFolder << " " << c.page;
    }
}

// The pages the program opens ship with it: the build folder holds them as the
// installed tree does.
TEST(ProgramDataTest, TheBuildFolderHoldsThePagesTheProgramOpens)
{
    for (const char *page : {"index.html", "scheduling.html"}) {
        // Each page is looked up once with no languages and once in German.
        for (const std::vector<std::string> &languages : {std::vector<std::string>{}, std::vector<std::string>{"de"}}) {
            const std::optional<std::string> found = FindHelpPage(TAVRIK_PROGRAM_DIR, page, languages);
            ASSERT_TRUE(found) << page;
            EXPECT_TRUE(fs::is_regular_file(*found)) << *found;
            // A German page lies in help/de, while the English page lies in help/ itself, whose
            // name is not "de".
            EXPECT_EQ(fs::path(*found).parent_path().filename() == "de", !languages.empty()) << *found;
        }
    }
}

} // namespace
} // namespace tavrik::platform::posix
