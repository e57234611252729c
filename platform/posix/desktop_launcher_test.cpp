/*
 * Checks the detached start functions. Each system error must map to its launch code, and a script
 * started through StartDetachedOnPath must receive its arguments unchanged. Each kind of failed
 * start must report its own code: an unknown name, a missing file, an empty list, a file without
 * execute permission and a folder that does not exist. The detached process cannot be waited for,
 * so the test polls for the file the script leaves behind.
 */
#include "platform/posix/desktop_launcher.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;
using platform::testing::TemporaryFolder;
using platform::testing::WriteFileText;

// Every program start (launched programs, sounds, the mail program) reports the system's
// failure with the same number.
TEST(DetachedStartTest, SystemErrorsMapToTheShellsNumbers)
{
    const struct {
        int error;
        int code;
    } cases[] = {
        {ENOENT, LaunchCode::FileNotFound},
        {ENOTDIR, LaunchCode::PathNotFound},
        {ELOOP, LaunchCode::PathNotFound},
        {ENAMETOOLONG, LaunchCode::PathNotFound},
        {EACCES, LaunchCode::AccessDenied},
        {EPERM, LaunchCode::AccessDenied},
        {ENOMEM, LaunchCode::OutOfMemory},
        {E2BIG, LaunchCode::OutOfMemory},
        {ENOEXEC, LaunchCode::BadFormat},
        {EAGAIN, LaunchCode::OutOfResources},
        {EIO, LaunchCode::FileNotFound},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LaunchCodeForErrno(c.error), c.code) << c.error;
}

TEST(DetachedStartTest, StartsFromThePathAndReportsWhatFailed)
{
    TemporaryFolder folder("tavrik-start");
    const fs::path script = folder / "record args";
    // The script writes to "$0.tmp" and then renames it to "$0.txt", so the ".txt" file appears
    // only with its whole contents and the polling loop never reads half a line; the quoted "$@"
    // keeps each argument whole.
    WriteFileText(script, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.tmp\"; mv \"$0.tmp\" \"$0.txt\"\n");
    fs::permissions(script, fs::perms::owner_all);
    const fs::path notExecutable = folder / "plain";
    WriteFileText(notExecutable, "text");

    // "a b" and "%u" show that arguments arrive as given, neither split at spaces nor otherwise
    // changed, since no shell takes part.
    const LaunchOutcome started = StartDetachedOnPath({script.string(), "a b", "%u"});
    ASSERT_TRUE(started.succeeded()) << started.code;
    const fs::path output = folder / "record args.txt";
    // At most 500 waits of 10 ms each, about five seconds, before the contents are checked anyway.
    for (int i = 0; i < 500 && !fs::exists(output); ++i)
        usleep(10000);
    EXPECT_EQ(ReadFileText(output), "a b|%u|");

    EXPECT_EQ(StartDetachedOnPath({"tavrik-no-such-program-anywhere"}).code, LaunchCode::FileNotFound);
    EXPECT_EQ(StartDetachedOnPath({(folder / "missing").string()}).code, LaunchCode::FileNotFound);
    // An empty argument list has no program to start and is reported as FileNotFound.
    EXPECT_EQ(StartDetachedOnPath({}).code, LaunchCode::FileNotFound);
    // A file that exists but lacks execute permission gives AccessDenied rather than BadFormat.
    EXPECT_EQ(StartDetachedOnPath({notExecutable.string()}).code, LaunchCode::AccessDenied);
    // The program exists here; only the working folder is missing, and that gives PathNotFound.
    EXPECT_EQ(StartDetached(script.string(), {"x"}, (folder / "no folder").string()).code, LaunchCode::PathNotFound);
}

} // namespace
} // namespace tavrik::platform::posix
