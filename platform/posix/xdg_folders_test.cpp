/*
 * Checks that each XDG folder function honours only absolute values, that the home folder stays
 * absolute when HOME is relative, and that folder lists keep their absolute entries in order. The
 * first test fixes HOME at /home/u so that each fallback is a known path.
 */
#include "platform/posix/xdg_folders.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnvironment;

// Every XDG variable follows one rule: only an absolute path counts.
TEST(XdgFoldersTest, OnlyAbsoluteValuesCount)
{
    // There is one row per home variable: its name, the function that reads it, and what that
    // function gives when the value is ignored.
    const struct {
        const char *variable;
        fs::path (*folder)();
        const char *fallback;
    } homes[] = {
        {"XDG_CONFIG_HOME", XdgConfigHome, "/home/u/.config"},
        {"XDG_DATA_HOME", XdgDataHome, "/home/u/.local/share"},
        {"XDG_CACHE_HOME", XdgCacheHome, "/home/u/.cache"},
        {"XDG_STATE_HOME", XdgStateHome, "/home/u/.local/state"},
    };
    ScopedEnvironment environment;
    environment.set("HOME", "/home/u");
    for (const auto &home : homes) {
        environment.set(home.variable, "/custom/place");
        EXPECT_EQ(home.folder(), "/custom/place") << home.variable;
        // A tilde is not expanded, so ~/x is relative and ignored like the rest.
        for (const char *ignored : {"", "relative/place", "./here", "~/x"}) {
            environment.set(home.variable, ignored);
            EXPECT_EQ(home.folder(), home.fallback) << home.variable << "=" << ignored;
        }
        environment.unset(home.variable);
        EXPECT_EQ(home.folder(), home.fallback) << home.variable;
    }

    environment.set("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(XdgRuntimeDir(), fs::path("/run/user/1000"));
    environment.set("XDG_RUNTIME_DIR", "run/user");
    EXPECT_EQ(XdgRuntimeDir(), std::nullopt);
}

TEST(XdgFoldersTest, HomeComesFromTheUserDatabaseWhenHomeIsNotAbsolute)
{
    ScopedEnvironment environment;
    environment.set("HOME", "relative");
    // HOME is relative, so the folder comes from the password database or is /, and it is absolute
    // either way.
    EXPECT_TRUE(HomeFolder().is_absolute());
    environment.unset("XDG_CONFIG_HOME");
    EXPECT_EQ(XdgConfigHome(), HomeFolder() / ".config");
}

TEST(XdgFoldersTest, FolderListsKeepTheirAbsoluteEntriesInOrder)
{
    using Folders = std::vector<fs::path>;
    // The empty entry from :: and the relative entry are skipped, and /d goes unused because
    // absolute entries exist.
    EXPECT_EQ(AbsoluteFolderList("/a:relative:/b::/c", "/d"), (Folders{"/a", "/b", "/c"}));
    EXPECT_EQ(AbsoluteFolderList("", "/usr/local/share:/usr/share"), (Folders{"/usr/local/share", "/usr/share"}));
    // With no absolute entry at all, the fallback is used.
    EXPECT_EQ(AbsoluteFolderList("only:relative", "/etc/xdg"), (Folders{"/etc/xdg"}));

    ScopedEnvironment environment;
    environment.set("XDG_DATA_DIRS", "share:/opt/share");
    EXPECT_EQ(XdgDataDirs(), (Folders{"/opt/share"}));
    environment.unset("XDG_CONFIG_DIRS");
    EXPECT_EQ(XdgConfigDirs(), (Folders{"/etc/xdg"}));
}

} // namespace
} // namespace tavrik::platform::posix
