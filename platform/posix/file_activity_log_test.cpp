/*
 * Tests the file log through the files it leaves. It checks the line format and 0600 mode of a
 * file in folders the log creates, and that details appear only when verbose. Rotation at a small
 * bound must keep a single ".1" file. An unwritable folder must be reported through problem() and
 * leave the blocking file alone. The default path comes from XDG_STATE_HOME or HOME, and
 * WithoutSecrets must hide the arguments of mail commands. The clock is fixed, so entries do not
 * depend on when the test runs.
 */
#include "platform/posix/file_activity_log.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::platform::posix {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;

std::string Contents(const fs::path &file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LogFileOptions OptionsFor(const fs::path &file, std::uintmax_t maxBytes = std::uintmax_t{1} << 20)
{
    // Time 0 is the epoch; the tests look only at the stamp's length, since the local time it
    // shows depends on the time zone.
    return {file, maxBytes, false, [] { return std::time_t{0}; }};
}

TEST(FileActivityLogTest, EntriesAreStampedLinesInAPrivateFileOfAFolderItMakes)
{
    TemporaryFolder folder;
    const fs::path file = folder / "state" / "tavrik" / "tavrik.log";
    FileActivityLog log(OptionsFor(file));
    log.note("Tavrik 5.0 started");
    log.note("loaded \"/home/u/a.tvx\"");
    EXPECT_EQ(log.problem(), "");

    std::istringstream lines(Contents(file));
    std::string line;
    std::vector<std::string> texts;
    while (std::getline(lines, line)) {
        // "YYYY-MM-DD hh:mm:ss [pid] text"
        const std::string pid = "[" + std::to_string(::getpid()) + "] ";
        // "YYYY-MM-DD hh:mm:ss" takes 19 characters, so position 19 holds the space before "[pid]
        // " and the text starts at 20 plus the length of "[pid] ".
        ASSERT_EQ(line.substr(19, 1 + pid.size()), " " + pid) << line;
        texts.push_back(line.substr(20 + pid.size()));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Tavrik 5.0 started", "loaded \"/home/u/a.tvx\""}));
    struct stat info { };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask 0777 drops the file type bits and leaves the permissions that open() was given.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST(FileActivityLogTest, DetailsAreKeptOnlyWhenVerbose)
{
    TemporaryFolder folder;
    for (const bool verbose : {false, true}) {
        const fs::path file = folder / (verbose ? "verbose.log" : "quiet.log");
        LogFileOptions options = OptionsFor(file);
        options.verbose = verbose;
        FileActivityLog log(options);
        log.note("armed 2 triggers");
        log.detail("hot key Ctrl + Alt + K fired");
        const std::string text = Contents(file);
        EXPECT_NE(text.find("armed 2 triggers"), std::string::npos);
        // The note must be in both files; the detail only in the verbose one.
        EXPECT_EQ(text.find("hot key Ctrl + Alt + K fired") != std::string::npos, verbose) << text;
    }
}

// The file stays below its bound: the entry that would pass it moves the file to ".1",
// replacing the older one, so the newest entries are always in the file itself.
TEST(FileActivityLogTest, RotatesToOneOlderFileAtTheBound)
{
    TemporaryFolder folder;
    const fs::path file = folder / "tavrik.log";
    const fs::path older = folder / "tavrik.log.1";
    // Each line is about 70 bytes, the exact size depending on how many digits the pid has, so
    // with usual pid lengths two lines fit under 200 and the third moves the file aside.
    constexpr std::uintmax_t kBound = 200;
    FileActivityLog log(OptionsFor(file, kBound));
    for (int entry = 0; entry < 40; ++entry) {
        log.note("entry " + std::to_string(entry) + " with some words to fill the line");
        // Checked after every note: the move happens before the write, so the file never passes
        // the bound while each entry is shorter than it.
        EXPECT_LE(fs::file_size(file), kBound) << entry;
    }
    EXPECT_EQ(log.problem(), "");
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(older), kBound);
    EXPECT_FALSE(fs::exists(folder / "tavrik.log.2"));
    EXPECT_NE(Contents(file).find("entry 39 "), std::string::npos);
    EXPECT_EQ(Contents(file).find("entry 0 "), std::string::npos);
    // After 40 entries, several later moves have pushed entry 0 out of ".1" as well.
    EXPECT_EQ(Contents(older).find("entry 0 "), std::string::npos); // long gone
    // The older file holds the entries just before the newer one's first.
    const std::string newer = Contents(file);
    // "entry " is 6 characters, so `first` points at the number of the oldest entry in the newer
    // file; stoi stops at the space after it.
    const size_t first = newer.find("entry ") + 6;
    const int firstNewer = std::stoi(newer.substr(first));
    // No entry falls between the two files: the one just before the newer file's first entry is in
    // ".1".
    EXPECT_NE(Contents(older).find("entry " + std::to_string(firstNewer - 1) + " "), std::string::npos);
}

// A log that cannot be written says why, once, and the caller goes on.
TEST(FileActivityLogTest, AnUnwritableFolderIsAProblemNotAFailure)
{
    TemporaryFolder folder;
    const fs::path blocker = folder / "state";
    // A regular file named "state" makes creating "state/tavrik" fail, so every append stops at
    // the folder step.
    std::ofstream(blocker) << "a file where the folder should be";
    FileActivityLog log(OptionsFor(blocker / "tavrik" / "tavrik.log"));
    EXPECT_NE(log.append("lost"), "");
    log.note("lost too");
    log.note("and this");
    // problem() holds the first reason, which names the folder that could not be made.
    EXPECT_NE(log.problem().find((blocker / "tavrik").string()), std::string::npos) << log.problem();
    EXPECT_TRUE(fs::is_regular_file(blocker));
}

TEST(FileActivityLogTest, TheDefaultFileIsUnderTheStateHome)
{
    ScopedEnvironment environment;
    environment.set("HOME", "/home/u");
    environment.set("XDG_STATE_HOME", "/custom/state");
    // A set XDG_STATE_HOME replaces the folder entirely; once it is unset, ".local/state" under
    // HOME is used.
    EXPECT_EQ(DefaultActivityLogPath(), "/custom/state/tavrik/tavrik.log");
    environment.unset("XDG_STATE_HOME");
    EXPECT_EQ(DefaultActivityLogPath(), "/home/u/.local/state/tavrik/tavrik.log");
}

// Whatever a caller hands the log, a secret of a mail dialogue never reaches the file.
TEST(FileActivityLogTest, SecretsNeverReachTheFile)
{
    TemporaryFolder folder;
    const fs::path file = folder / "tavrik.log";
    FileActivityLog log(OptionsFor(file));
    // For each mail command whose argument is secret, only the command word is kept, followed by
    // "[hidden]". Leading spaces go and the case is kept. USER, and a word that merely starts with
    // PASS, pass through unchanged, and CR LF or LF inside a text becomes " | ".
    const struct {
        const char *given;
        const char *kept;
    } cases[] = {
        {"AUTH PLAIN AHWqYPRLptPpsuD9", "AUTH [hidden]"},
        {"auth login", "auth [hidden]"},
        {"  PASS s3cr3t", "PASS [hidden]"},
        {"pass s3cr3t", "pass [hidden]"},
        {"APOP user 0123456789abcdef", "APOP [hidden]"},
        {"USER joe", "USER joe"},
        {"PASSWORD is not a command", "PASSWORD is not a command"},
        {"MAIL FROM:<a@b>\r\nPASS s3cr3t", "MAIL FROM:<a@b> | PASS [hidden]"},
        {"two\nlines", "two | lines"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WithoutSecrets(c.given), c.kept) << c.given;
        // Each text is also written through note(), so the file check below covers the path
        // through entry() as well.
        log.note(c.given);
    }
    const std::string text = Contents(file);
    // "login" must be missing too: after AUTH, whatever follows is hidden, not only passwords.
    for (const char *secret : {"s3cr3t", "AHWqYPRLptPpsuD9", "0123456789abcdef", "login"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace tavrik::platform::posix
