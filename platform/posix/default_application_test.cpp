/*
 * Builds a small XDG tree inside a temporary folder, with one executable script, bin/editor, as
 * the whole search path, and checks how FindDefaultApplication orders and filters candidates. Each
 * test adds files step by step and asks again, so every newly written file has to overrule the
 * answer before it.
 */
#include "platform/posix/default_application.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;
using testing::WriteFileText;

class DefaultApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mode 0755 set next makes the script executable, so the access check in
        // ProgramIsThere passes for "editor".
        WriteFileText(root / "bin/editor", "#!/bin/sh\n");
        ::chmod((root / "bin/editor").c_str(), 0755);
        // The same order MimeAppsFoldersFromEnvironment builds: user configuration, system
        // configuration, then both applications folders.
        folders.lists = {root / "config", root / "etc", root / "data/applications", root / "usr/applications"};
        folders.applications = {root / "data/applications", root / "usr/applications"};
        folders.desktops = {"xfce"};
        folders.searchPath = (root / "bin").string();
    }
    void entry(const fs::path &file, const std::string &exec, const std::string &extra = {})
    {
        // Every entry is written with Type=Application; `extra` adds keys such as Hidden or
        // TryExec.
        WriteFileText(file, "[Desktop Entry]\nType=Application\nName=Editor\nExec=" + exec + "\n" + extra);
    }
    std::string found(std::string_view mime = "text/plain")
    {
        const auto application = FindDefaultApplication(folders, mime);
        // Gives "<desktop file name> <exec>", or "none", so that each expectation is a single
        // string comparison.
        return application ? application->desktopFile.filename().string() + " " + application->exec : "none";
    }

    testing::TemporaryFolder root{"tavrik-mimeapps"};
    MimeAppsFolders folders;
};

TEST_F(DefaultApplicationTest, TheMostImportantListNamingAnInstalledProgramWins)
{
    // With no list files at all, nothing is found.
    EXPECT_EQ(found(), "none");

    entry(root / "usr/applications/cached.desktop", "editor --cached %F");
    // missing.desktop has no file, so the cache moves on to cached.desktop.
    WriteFileText(
        root / "usr/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=missing.desktop;cached.desktop;\n");
    EXPECT_EQ(found(), "cached.desktop editor --cached %F");
    // A MIME type that no list names finds nothing.
    EXPECT_EQ(found("text/html"), "none");

    entry(root / "usr/applications/system.desktop", "editor --system %U");
    // The system's mimeapps.list comes before any mimeinfo.cache.
    WriteFileText(root / "etc/mimeapps.list", "[Default Applications]\ntext/plain=system.desktop\n");
    EXPECT_EQ(found(), "system.desktop editor --system %U");

    // The user's list first, and the desktop's own list before the common one; ids whose
    // program is missing, that are hidden, or that are no desktop file at all are passed by.
    entry(root / "data/applications/gone.desktop", "not-installed %f");
    entry(root / "data/applications/hidden.desktop", "editor %f", "Hidden=true\n");
    // The quoted absolute program path is checked through the slash branch of ProgramIsThere, not
    // through the search path.
    entry(root / "data/applications/user.desktop", "\"" + (root / "bin/editor").string() + "\" --user %f");
    // The [Added Associations] line is ignored; gone.desktop names a program not on the search
    // path, hidden.desktop is hidden and ../escape.desktop contains a slash, so user.desktop is
    // the first id taken.
    WriteFileText(root / "config/mimeapps.list",
        "[Added Associations]\ntext/plain=system.desktop;\n[Default Applications]\n"
        "text/plain=gone.desktop;hidden.desktop;../escape.desktop;user.desktop;\n");
    EXPECT_EQ(found(), "user.desktop \"" + (root / "bin/editor").string() + "\" --user %f");
    entry(root / "data/applications/desktop.desktop", "editor --desktop %f");
    // The desktop's own list in the same folder is read before config/mimeapps.list.
    WriteFileText(root / "config/xfce-mimeapps.list", "[Default Applications]\ntext/plain=desktop.desktop\n");
    EXPECT_EQ(found(), "desktop.desktop editor --desktop %f");

    // TryExec names the program that must be there.
    entry(root / "data/applications/desktop.desktop", "editor --desktop %f", "TryExec=not-installed\n");
    // desktop.desktop is now refused, and since the xfce list names nothing else, the answer falls
    // back to config/mimeapps.list.
    EXPECT_EQ(found(), "user.desktop \"" + (root / "bin/editor").string() + "\" --user %f");
}

TEST_F(DefaultApplicationTest, TheUsersHiddenEntryHidesTheSystemsOfTheSameName)
{
    entry(root / "usr/applications/editor.desktop", "editor %f");
    WriteFileText(root / "etc/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n");
    EXPECT_EQ(found(), "editor.desktop editor %f");
    // The user's copy is the first file of this id, so its Hidden=true refuses the id outright
    // instead of letting the system's copy through.
    entry(root / "data/applications/editor.desktop", "editor %f", "Hidden=true\n");
    EXPECT_EQ(found(), "none");
}

} // namespace
} // namespace tavrik::platform::posix
