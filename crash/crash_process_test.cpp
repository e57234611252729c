// Runs crash_probe, which faults on purpose under the exception handler, and reads the
// report that it handed to its report program (here a script that saves its argument).
#include "exception_report.h"

#include "platform/testing/file_text.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <vector>

// The test's own environment, copied into the probe's environment by runProbe.
extern char **environ;

namespace tavrik::crash {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadFileText;

// Each test gets a fresh temporary folder that holds a report program, a script that saves the
// report it is given.
class CrashProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_recorder = m_dir / "record-report";
        // The script writes its first argument verbatim, with no trailing newline, to its own path
        // plus ".txt", so the probe's report lands in record-report.txt; printf '%s' keeps
        // backslashes and percent signs in the report from being interpreted.
        std::ofstream(m_recorder) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.txt\"\n";
        // owner_all replaces the permission bits with read, write and execute for the owner;
        // without the execute bit the probe could not run the script.
        fs::permissions(m_recorder, fs::perms::owner_all);
    }

    // The probe's wait status; bounded in time, the probe is killed after 30 s. It runs in
    // `language` (LANGUAGE), whatever the language of the tests.
    int runProbe(const std::vector<std::string> &arguments, const std::string &language = "en")
    {
        // argv[0] is the probe's own path, followed by the test's arguments; the char pointers
        // point into `all`, which must outlive posix_spawn.
        std::vector<std::string> all{TAVRIK_CRASH_PROBE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        argv.reserve(all.size() + 1);
        for (std::string &argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // LANGUAGE goes first and any inherited LANGUAGE is dropped, so the probe sees exactly one
        // value.
        std::vector<std::string> variables{"LANGUAGE=" + language};
        for (char **variable = environ; *variable != nullptr; ++variable) {
            if (!std::string_view(*variable).starts_with("LANGUAGE="))
                variables.emplace_back(*variable);
        }
        std::vector<char *> envp;
        envp.reserve(variables.size() + 1);
        for (std::string &variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
        int status = 0;
        // Polls without blocking: 3000 rounds of 10 ms give the 30 s limit; waitpid returns 0
        // while the probe still runs.
        for (int i = 0; i < 3000; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // After SIGKILL a blocking waitpid reaps the probe, so its status reports the kill.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the probe did not end";
        return status;
    }
    [[nodiscard]] std::string shownReport() const { return ReadFileText(m_dir / "record-report.txt"); }
    [[nodiscard]] bool reportShown() const { return fs::exists(m_dir / "record-report.txt"); }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-crash"};
    fs::path m_dir = m_temporaryFolder.path();
    fs::path m_recorder;
};

TEST_F(CrashProcessTest, WriteToNullShowsTheAccessViolationAndEndsTheProcess)
{
    const int status = runProbe({"write-null", m_recorder});
    EXPECT_TRUE(std::regex_match(shownReport(),
        std::regex("The thread tried to read from or write to a virtual address for which it does not have the "
                   "appropriate access.  Exception Occured At '0x[0-9a-f]+', Num Elements in generic exception "
                   "data array=2, Write Error! The inaccessible data is at address '0x0'\\.")))
        << shownReport();
    // After the report the process ends with a normal exit of 128 plus the signal number (139 for
    // SIGSEGV on Linux), not by the signal itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGSEGV);
}

TEST_F(CrashProcessTest, RuntimePlayerStopsPlaybackAndShowsOnlyTheHint)
{
    const fs::path marker = m_dir / "stopped";
    const int status = runProbe({"runtime-write-null", m_recorder, marker});
    // With a runtime player set, the report is only the hint, and the player's callback has
    // already written the marker file before the exit.
    EXPECT_EQ(shownReport(), kIncompatibleWindowHint);
    EXPECT_EQ(ReadFileText(marker), "stopped");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGSEGV);
}

TEST_F(CrashProcessTest, IntegerDivisionByZeroIsReportedThenLeftToTheSystem)
{
    const int status = runProbe({"divide-by-zero", m_recorder});
    EXPECT_TRUE(std::regex_match(shownReport(),
        std::regex("Exception Occured At '0x[0-9a-f]+', Num Elements in generic exception data array=0, The thread "
                   "tried to divide an integer value by an integer divisor of zero\\.")))
        << shownReport();
    // Unlike the access violation, division by zero is reported and then the process still dies by
    // SIGFPE.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGFPE);
}

TEST_F(CrashProcessTest, StackOverflowIsReportedByItsSignedCode)
{
    const int status = runProbe({"stack-overflow", m_recorder});
    // The stack overflow's report shows only its code as a signed decimal, and the process dies by
    // SIGSEGV.
    EXPECT_EQ(shownReport(), "Exception -1073741571 occured");
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

// The texts are translated at start and only copied by the signal handler: each report in
// the user's language, its numbers filled in.
TEST_F(CrashProcessTest, ReportsAreInTheLanguageOfTheProgram)
{
    const struct {
        const char *language;
        const char *fault;
        const char *report; // a regular expression
    } cases[] = {
        {"de", "write-null",
            "Der Thread hat versucht, an einer virtuellen Adresse zu lesen oder zu schreiben, für die er nicht die "
            "nötigen Zugriffsrechte hat\\.  Ausnahme an Adresse '0x[0-9a-f]+', Anzahl der Elemente im allgemeinen "
            "Ausnahmedaten-Array=2, Schreibfehler! Die unzugängliche Adresse ist '0x0'\\."},
        {"de", "divide-by-zero",
            "Ausnahme an Adresse '0x[0-9a-f]+', Anzahl der Elemente im allgemeinen Ausnahmedaten-Array=0, Der "
            "Thread hat versucht, eine Ganzzahl durch die Ganzzahl null zu teilen\\."},
        {"de", "stack-overflow", "Ausnahme -1073741571 ist aufgetreten"},
        {"de", "runtime-write-null", "Anscheinend versuchen Sie, ein Makro in einem Fenster auszuführen, .*"},
        {"fr", "stack-overflow", "L'exception -1073741571 s'est produite"},
    };
    // Each case first removes the previous report, so a probe that writes none cannot match the
    // last one; the marker argument is read only by runtime-write-null.
    for (const auto &c : cases) {
        fs::remove(m_dir / "record-report.txt");
        runProbe({c.fault, m_recorder, m_dir / "stopped"}, c.language);
        EXPECT_TRUE(std::regex_match(shownReport(), std::regex(c.report))) << c.language << ": " << shownReport();
    }
}

TEST_F(CrashProcessTest, SignalsSentByAProcessAndForkedChildrenGetTheSystemsHandling)
{
    // A SIGSEGV sent with raise produces no report and kills the probe through the system's
    // default handling.
    int status = runProbe({"raise-segv", m_recorder});
    EXPECT_FALSE(reportShown());
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    // The forked child dies by SIGSEGV without a report; the probe exits with 100 plus the child's
    // signal, 111 on Linux.
    status = runProbe({"fork-write-null", m_recorder});
    EXPECT_FALSE(reportShown());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 100 + SIGSEGV);
}

TEST_F(CrashProcessTest, WithoutItsReportProgramTheReportGoesToStandardError)
{
    const fs::path errors = m_dir / "stderr.txt";
    // The report program's path does not exist, so the report has to go to standard error;
    // std::system runs a shell, which makes the 2> redirection work.
    const std::string command =
        std::string(TAVRIK_CRASH_PROBE) + " write-null " + (m_dir / "missing").string() + " 2>" + errors.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGSEGV);
    // The test looks for a substring, because standard error may carry more than the report.
    EXPECT_NE(ReadFileText(errors).find("Write Error! The inaccessible data is at address '0x0'."), std::string::npos);
}

TEST_F(CrashProcessTest, ReportProgramWithoutADisplayWritesTheReportToStandardError)
{
    const fs::path errors = m_dir / "stderr.txt";
    // env -u clears every variable that could point the report program at a display; it then
    // prints a translated prefix, its argument and a newline, and exits with 0.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
        std::string(TAVRIK_CRASH_REPORT) + " 'Exception 5 occured' 2>" + errors.string();
    // LANGUAGE is set in front of env, so env passes it on to the report program.
    EXPECT_EQ(std::system(("LANGUAGE=en " + command).c_str()), 0);
    EXPECT_EQ(ReadFileText(errors), "An Exception Has Occured: Exception 5 occured\n");
    EXPECT_EQ(std::system(("LANGUAGE=de " + command).c_str()), 0);
    EXPECT_EQ(ReadFileText(errors), "Eine Ausnahme ist aufgetreten: Exception 5 occured\n");
}

} // namespace
} // namespace tavrik::crash
