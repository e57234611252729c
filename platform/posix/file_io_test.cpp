/*
 * Tests the atomic save and the link-aware read, each in a fresh TemporaryFolder so that the
 * folder's listing shows exactly what a save left behind. Saves go through WriteFileAtomically, or
 * through an AtomicFile driven by open, write and commit. The folder is then checked by name with
 * FolderNames and by content with ReadFileText. One test runs its save in a forked child, so that
 * a file-size limit set there cannot touch the test process.
 */
#include "platform/posix/file_io.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;
using platform::testing::TemporaryFolder;
using platform::testing::WriteFileText;

// Sorted so that a comparison does not depend on the order in which the directory lists its
// entries.
std::vector<std::string> FolderNames(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ALinkIsWrittenThroughOnlyWhenAskedTo)
{
    TemporaryFolder folder("tavrik-file-io");
    WriteFileText(folder / "target.txt", "old");
    fs::create_symlink(folder / "target.txt", folder / "link.txt");

    // With Follow the rename lands on the file the link points at, so the link survives and
    // target.txt gets the new text.
    ASSERT_TRUE(WriteFileAtomically((folder / "link.txt").string(), "through", LinkPolicy::Follow));
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(ReadFileText(folder / "target.txt"), "through");

    // With DoNotFollow the rename replaces the link itself: link.txt becomes a regular file, and
    // target.txt keeps the text of the first save.
    ASSERT_TRUE(WriteFileAtomically((folder / "link.txt").string(), "replaced", LinkPolicy::DoNotFollow));
    EXPECT_FALSE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(ReadFileText(folder / "link.txt"), "replaced");
    EXPECT_EQ(ReadFileText(folder / "target.txt"), "through");

    fs::create_symlink(folder / "target.txt", folder / "second link.txt");
    // A read that refuses a link gives the empty string, just as an unreadable file does.
    EXPECT_EQ(ReadFileOrEmpty((folder / "second link.txt").string(), LinkPolicy::DoNotFollow), "");
    EXPECT_EQ(ReadFileOrEmpty((folder / "second link.txt").string(), LinkPolicy::Follow), "through");
}

TEST(AtomicFileTest, KeepsTheModeOfTheFileItReplaces)
{
    TemporaryFolder folder("tavrik-file-io");
    WriteFileText(folder / "script", "#!/bin/sh\n");
    // owner_all is 0700, so the saved file must come back executable with exactly that mode.
    fs::permissions(folder / "script", fs::perms::owner_all);
    ASSERT_TRUE(WriteFileAtomically((folder / "script").string(), "#!/bin/sh\nexit 0\n"));
    EXPECT_EQ(fs::status(folder / "script").permissions(), fs::perms::owner_all);
}

// A save that was killed leaves its temporary file; the next successful save of the
// same file removes it, but never the file of a save that is still running, nor files
// that only look alike.
TEST(AtomicFileTest, TheNextSaveRemovesTheLeftoversOfKilledSaves)
{
    TemporaryFolder folder("tavrik-file-io");
    const std::string target = (folder / "Macros.tvx").string();
    // Both have six letters or digits after ".Macros.tvx.", the shape of a killed save's temporary
    // file, so both must be removed.
    for (const char *leftover : {".Macros.tvx.a1B2c3", ".Macros.tvx.ZZZZZZ"})
        WriteFileText(folder / leftover, "half a file");
    // Each misses the pattern (too many characters, characters other than letters and digits,
    // another target's name, no leading dot), so all of them must survive.
    const std::vector<std::string> unrelated = {
        ".Macros.tvx.toolong7", ".Macros.tvx.ab-cd!", ".Other.tvx.a1B2c3", "Macros.tvx.a1B2c3"};
    for (const std::string &name : unrelated)
        WriteFileText(folder / name, "someone else's");
    // A save in progress holds the lock on its temporary file.
    const std::string running = (folder / ".Macros.tvx.Run123").string();
    WriteFileText(running, "being written");
    // The descriptor stays open until the test ends, so the lock is held all through the save
    // below.
    const FileDescriptor runningFd(::open(running.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(runningFd.get(), LOCK_EX), 0);

    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    // What must remain: the unrelated files, the locked file of the running save, and the target
    // itself.
    std::vector<std::string> expected = unrelated;
    expected.push_back(".Macros.tvx.Run123");
    expected.push_back("Macros.tvx");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(folder.path()), expected);
    EXPECT_EQ(ReadFileText(target), "new");
}

TEST(AtomicFileTest, AFailedSaveLeavesNothingBehind)
{
    TemporaryFolder folder("tavrik-file-io");
    AtomicFile file;
    // No temporary file can be made in a folder that does not exist, and the system's ENOENT is
    // kept as the reason.
    EXPECT_FALSE(file.open((folder / "missing folder" / "x.tvx").string()));
    EXPECT_EQ(file.error(), ENOENT);
    {
        AtomicFile abandoned;
        ASSERT_TRUE(abandoned.open((folder / "x.tvx").string()));
        // Destroyed without commit, so its temporary file must go and the folder is left empty.
        abandoned.write("never committed");
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(AtomicFileTest, AFileThatDoesNotFitGivesTheSystemsReason)
{
    TemporaryFolder folder("tavrik-file-io");
    WriteFileText(folder / "x.tvx", "the saved version");
    // A child whose files may not grow beyond 4 KB: as on a full disk, the writes fail.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        AtomicFile file;
        // Exit 1 means open failed, 2 means commit did not fail with EFBIG, and 0 means it did.
        if (!file.open((folder / "x.tvx").string()))
            ::_exit(1);
        // One MiB, far past the 4096-byte limit; the bytes are buffered, so the failure shows up
        // in commit.
        file.write(std::string(1 << 20, 'x'));
        ::_exit(!file.commit() && file.error() == EFBIG ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The failed save left the old file whole and removed its temporary file.
    EXPECT_EQ(ReadFileText(folder / "x.tvx"), "the saved version");
    EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{"x.tvx"});
}

} // namespace
} // namespace tavrik::platform::posix
