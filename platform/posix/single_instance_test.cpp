#include "platform/posix/single_instance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;

TEST(HandOverTextTest, RoundTripsAndIgnoresOtherSections)
{
    EXPECT_EQ(FileNameFromHandOverText(HandOverFileText("/a b/c.tvx")), "/a b/c.tvx");
    EXPECT_EQ(FileNameFromHandOverText("[Other]\r\nFileName=x\r\n[Tavrik]\r\nFileName=y\r\n"), "y");
    EXPECT_EQ(FileNameFromHandOverText(""), "");
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tavrik-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string m_folder;
};

TEST_F(SingleInstanceTest, SecondInstanceHandsItsFileToTheFirst)
{
    SingleInstance first(m_folder);
    ASSERT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(first.takeHandOver());

    SingleInstance second(m_folder);
    ASSERT_TRUE(second.anotherIsRunning());
    ASSERT_TRUE(second.handOver("/home/u/other.tvx"));
    EXPECT_EQ(first.takeHandOver(), "/home/u/other.tvx");
    EXPECT_FALSE(first.takeHandOver());
    EXPECT_FALSE(fs::exists(first.handOverFilePath()));

    // Without a file name the flag alone is raised.
    ASSERT_TRUE(second.handOver(""));
    EXPECT_EQ(first.takeHandOver(), "");
}

TEST_F(SingleInstanceTest, AnInstanceThatDiedNeverBlocksTheNext)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance crashed(m_folder);
        const bool other = crashed.anotherIsRunning();
        (void)crashed.handOver("/stale.tvx");
        ::_exit(other ? 1 : 0); // no destructors: the lock goes with the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SingleInstance next(m_folder);
    EXPECT_FALSE(next.anotherIsRunning());
    EXPECT_FALSE(next.takeHandOver()); // the dead instance's flag is not a request
}

TEST_F(SingleInstanceTest, WithoutAFolderEveryInstanceIsFirst)
{
    SingleInstance a(""), b("");
    EXPECT_FALSE(a.anotherIsRunning());
    EXPECT_FALSE(b.anotherIsRunning());
    EXPECT_FALSE(b.handOver("x.tvx"));
}

TEST_F(SingleInstanceTest, RuntimeFolderIsPrivateAndAnOpenOneIsRefused)
{
    const char *saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
    const std::string folder = DefaultRuntimeFolder();
    EXPECT_EQ(folder, m_folder + "/tavrik");
    EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_all);
    EXPECT_EQ(DefaultRuntimeFolder(), "");
    fs::remove(folder);
    fs::create_directory_symlink(m_folder, folder);
    EXPECT_EQ(DefaultRuntimeFolder(), "");

    if (saved != nullptr)
        ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
} // namespace tavrik::platform::posix
