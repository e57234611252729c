#include "platform/posix/program_data.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    EXPECT_FALSE(FindProgramData((root / "usr/lib/tavrik").string(), "help/missing.html"));
}

} // namespace
} // namespace tavrik::platform::posix
