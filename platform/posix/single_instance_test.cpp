/*
 * Tests the lock and hand-over on real files, each test in a fresh temporary folder, and tests the
 * hand-over text format alone. Two SingleInstance objects on one folder act as two starts, and the
 * first to call check() holds the lock. A forked child, planted links and changed environment
 * variables cover a crashed instance and unsafe paths.
 */
#include "platform/posix/single_instance.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;

TEST(HandOverTextTest, RoundTripsAndIgnoresOtherSections)
{
    // A space, an embedded newline, backslashes before n and a leading space must all come back
    // unchanged.
    for (const char *name : {"/a b/c.tvx", "/odd\nname.tvx", "/back\\slash\\n.tvx", " leading space.tvx"})
        EXPECT_EQ(FileNameFromHandOverText(HandOverFileText(name)), name);
    // With CRLF line ends the value comes from the Tavrik section, not from the earlier FileName
    // under Other.
    EXPECT_EQ(FileNameFromHandOverText("[Other]\r\nFileName=x\r\n[Tavrik]\r\nFileName=y\r\n"), "y");
    EXPECT_EQ(FileNameFromHandOverText(""), "");
}

using platform::testing::ReadFileText;
using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;
using platform::testing::WriteFileText;

class SingleInstanceTest : public ::testing::Test {
protected:
    TemporaryFolder m_temporary{"tavrik-run"};
    // This works only because m_temporary is declared first, since members are built in
    // declaration order.
    std::string m_folder = m_temporary.string();
};

TEST_F(SingleInstanceTest, SecondInstanceHandsItsFileToTheFirst)
{
    SingleInstance first(m_folder);
    ASSERT_EQ(first.check(), InstanceState::First);
    // check() lowered the flag, so nothing waits yet: the result is nullopt rather than an empty
    // name.
    EXPECT_FALSE(first.takeHandOver());

    SingleInstance second(m_folder);
    ASSERT_EQ(second.check(), InstanceState::AnotherRuns);
    ASSERT_TRUE(second.handOver("/home/u/other.tvx"));
    EXPECT_EQ(first.takeHandOver(), "/home/u/other.tvx");
    // Taking lowers the flag and deletes the file, so a second poll finds nothing.
    EXPECT_FALSE(first.takeHandOver());
    EXPECT_FALSE(fs::exists(first.handOverFilePath()));

    // Without a file name the flag alone is raised.
    ASSERT_TRUE(second.handOver(""));
    // The result is engaged but empty, because the flag was raised with no name left.
    EXPECT_EQ(first.takeHandOver(), "");
}

TEST_F(SingleInstanceTest, AnInstanceThatDiedNeverBlocksTheNext)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance crashed(m_folder);
        // The child both takes the lock and raises the flag, then dies without any cleanup.
        const bool other = crashed.check() != InstanceState::First;
        (void)crashed.handOver("/stale.tvx");
        ::_exit(other ? 1 : 0); // no destructors: the lock goes with the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SingleInstance next(m_folder);
    EXPECT_EQ(next.check(), InstanceState::First);
    // The child's raised flag outlives it, but check() lowers the flag when it takes the lock, so
    // the flag is not read as a hand-over.
    EXPECT_FALSE(next.takeHandOver()); // the dead instance's flag is not a request
}

TEST_F(SingleInstanceTest, ALockThatCannotBeTakenIsUnusableAndSaysWhy)
{
    SingleInstance withoutFolder("");
    EXPECT_EQ(withoutFolder.check(), InstanceState::Unusable);
    EXPECT_NE(withoutFolder.problem().find("no folder private to this user"), std::string::npos);
    EXPECT_FALSE(withoutFolder.handOver("x.tvx"));

    // The lock file replaced by a link: never followed, and no second full instance.
    fs::create_symlink(m_folder + "/elsewhere", m_folder + "/Tavrik is Running");
    SingleInstance linked(m_folder);
    EXPECT_EQ(linked.check(), InstanceState::Unusable);
    // The message is the lock path, a colon and the system text for ELOOP, the error given when a
    // link is refused.
    EXPECT_EQ(linked.problem(), m_folder + "/Tavrik is Running: " + std::strerror(ELOOP));
    EXPECT_FALSE(linked.ownsLock());
    EXPECT_FALSE(fs::exists(m_folder + "/elsewhere"));

    // A lock that another instance holds is no problem.
    fs::remove(m_folder + "/Tavrik is Running");
    SingleInstance first(m_folder);
    SingleInstance second(m_folder);
    EXPECT_EQ(first.check(), InstanceState::First);
    EXPECT_EQ(second.check(), InstanceState::AnotherRuns);
    EXPECT_EQ(first.check(), InstanceState::First);
}

TEST_F(SingleInstanceTest, HandOverReplacesALinkInsteadOfWritingThroughIt)
{
    SingleInstance first(m_folder);
    ASSERT_EQ(first.check(), InstanceState::First);
    const fs::path victim = m_temporary / "victim.txt";
    WriteFileText(victim, "keep me");
    fs::create_symlink(victim, first.handOverFilePath());

    SingleInstance second(m_folder);
    ASSERT_EQ(second.check(), InstanceState::AnotherRuns);
    ASSERT_TRUE(second.handOver("/home/u/other.tvx"));
    EXPECT_EQ(ReadFileText(victim), "keep me");
    // The link was replaced by a real file, and the victim kept its text.
    EXPECT_FALSE(fs::is_symlink(first.handOverFilePath()));
    EXPECT_EQ(first.takeHandOver(), "/home/u/other.tvx");
}

TEST_F(SingleInstanceTest, RuntimeFolderIsPrivateAndAnUnsafeOneGivesWayToTheCacheHome)
{
    ScopedEnvironment environment;
    environment.set("XDG_RUNTIME_DIR", m_folder);
    environment.set("XDG_CACHE_HOME", m_folder + "/cache");
    const std::string folder = DefaultRuntimeFolder();
    EXPECT_EQ(folder, m_folder + "/tavrik");
    // The folder is created under the runtime folder with no group or other permissions.
    EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    const std::string fallback = m_folder + "/cache/tavrik";
    // Opening the folder to others makes it unsafe, so the cache home is used instead, and it too
    // is made private.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_all);
    EXPECT_EQ(DefaultRuntimeFolder(), fallback);
    EXPECT_EQ(fs::status(fallback).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    fs::remove(folder);
    fs::create_directory_symlink(m_folder, folder);
    EXPECT_EQ(DefaultRuntimeFolder(), fallback);

    // A folder that another user made first.
    if (::geteuid() == 0) {
        fs::remove(folder);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_EQ(DefaultRuntimeFolder(), fallback);
    }
}

} // namespace
} // namespace tavrik::platform::posix
