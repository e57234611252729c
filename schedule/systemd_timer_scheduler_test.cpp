/*
 * Tests the systemd timer scheduler against a fake "systemctl" script that SetUp puts first on
 * PATH, together with the pure helpers it relies on: ExecStartText, UserUnitFolder, HasPassed and
 * the OnCalendar conversions. Each fixture test gets a temporary root whose config folder becomes
 * XDG_CONFIG_HOME, so the scheduler writes its units where the test can read them. The script logs
 * each call's arguments and the unit files present at that moment. takeCalls drains that log
 * between steps, so every expectation covers only the calls since the last drain. ScriptedAsker
 * answers the schedule dialog from a queue and records each question it is asked.
 */
#include "schedule/systemd_timer_scheduler.h"

#include "platform/command_line.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace tavrik::schedule {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so unit() on a deleted task yields "".
std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only text ended by a LF becomes a line and any unterminated tail is dropped; every log entry
// ends with the script's echo, so each call is one line.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

// An empty queue answers like Cancel, so a test that queues nothing gets no task.
class ScriptedAsker final : public ScheduleAsker {
public:
    std::optional<TaskSchedule> askSchedule(const TaskSchedule &current, const std::string &description) override
    {
        asked.push_back({current, description});
        if (answers.empty())
            return std::nullopt;
        const std::optional<TaskSchedule> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<TaskSchedule>> answers;
    std::vector<std::pair<TaskSchedule, std::string>> asked;
};

// Day 0 is Monday: {0, 4} is written as "Mon,Fri". `at` throws on an index past the array instead
// of writing beyond it.
TaskSchedule Weekly(std::initializer_list<size_t> days, int hour, int minute)
{
    TaskSchedule s;
    s.repeat = TaskSchedule::Repeat::Weekly;
    for (const size_t day : days)
        s.weekdays.at(day) = true;
    s.hour = hour;
    s.minute = minute;
    return s;
}

// A "systemctl" on PATH that writes each call, with the unit files present at that
// moment, to a log, and fails the calls that hold the text in FAKE_SYSTEMCTL_FAIL.
class SystemdTimerSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_root / "bin");
        fs::create_directories(m_root / "config");
        m_log = m_root / "calls.log";
        m_units = m_root / "config" / "systemd" / "user";
        const fs::path script = m_root / "bin" / "systemctl";
        // Each call becomes one log line, "args | files ", where `ls` sorts the unit names and
        // `tr` turns its newlines into spaces. A missing unit folder adds nothing, because the
        // error goes to /dev/null.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "printf '%s | ' \"$*\" >> \"$FAKE_SYSTEMCTL_LOG\"\n"
                                 "ls \"$FAKE_UNIT_DIR\" 2>/dev/null | tr '\\n' ' ' >> \"$FAKE_SYSTEMCTL_LOG\"\n"
                                 "echo >> \"$FAKE_SYSTEMCTL_LOG\"\n"
                                 "if [ -n \"$FAKE_SYSTEMCTL_FAIL\" ]; then\n"
                                 "  case \"$*\" in *\"$FAKE_SYSTEMCTL_FAIL\"*) exit 1 ;; esac\n"
                                 "fi\n"
                                 "exit 0\n";
        ::chmod(script.c_str(), 0755);
        const char *path = std::getenv("PATH");
        // Prepending puts the fake ahead of any real systemctl on the search path.
        m_environment.set("PATH", (m_root / "bin").string() + ":" + (path != nullptr ? path : ""));
        // UserUnitFolder() builds its path from this, so connect() writes into m_units.
        m_environment.set("XDG_CONFIG_HOME", (m_root / "config").string());
        m_environment.set("FAKE_SYSTEMCTL_LOG", m_log.string());
        m_environment.set("FAKE_UNIT_DIR", m_units.string());
        // DISPLAY is set and XAUTHORITY unset, so each service gets exactly one display
        // Environment line besides the task id line.
        m_environment.set("DISPLAY", ":7");
        m_environment.unset("XAUTHORITY");
        m_environment.unset("FAKE_SYSTEMCTL_FAIL");
    }

    std::vector<std::string> takeCalls()
    {
        // Removing the log lets the next step start empty; with no calls since the last drain the
        // file is absent and the result is an empty vector.
        std::vector<std::string> calls = Lines(ReadFile(m_log));
        fs::remove(m_log);
        return calls;
    }

    std::string unit(int32_t id, const char *kind) const
    {
        return ReadFile(m_units / ("tavrik-task-" + std::to_string(id) + "." + kind));
    }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-scheduler"};
    // This initializer reads m_temporaryFolder, so that member must stay declared above m_root.
    fs::path m_root = m_temporaryFolder.path();
    platform::testing::ScopedEnvironment m_environment;
    fs::path m_log;
    fs::path m_units;
    ScriptedAsker m_asker;
};

TEST_F(SystemdTimerSchedulerTest, CreateChangeExistsDelete)
{
    std::unique_ptr<SystemdTimerScheduler> scheduler = SystemdTimerScheduler::connect(m_asker);
    ASSERT_NE(scheduler, nullptr);
    // connect() makes exactly one probe call, before any unit folder exists.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"--user show --property=Version | "});

    m_asker.answers.push_back(Weekly({0, 4}, 7, 5));
    // The command line splits into "-rCtrl + A" and "/home/u/m.tvx": the inner quotes group words
    // and are removed.
    const int32_t id =
        scheduler->createTask("/opt/tavrik/tavrik", " -r\"Ctrl + A\" \"/home/u/m.tvx\"", false, "Morning");
    ASSERT_GT(id, 0);
    const std::string timer = "tavrik-task-" + std::to_string(id) + ".timer";
    // `ls` sorts ".service" before ".timer", and `tr` leaves a trailing space.
    const std::string files = "tavrik-task-" + std::to_string(id) + ".service " + timer + " ";
    // Both calls already see both files, so the units are written before the first daemon-reload.
    EXPECT_EQ(takeCalls(),
        (std::vector<std::string>{"--user daemon-reload | " + files, "--user enable --now " + timer + " | " + files}));
    EXPECT_EQ(unit(id, "service"),
        "[Unit]\nDescription=Tavrik: Morning\n\n[Service]\nType=exec\nEnvironment=\"TAVRIK_TASK=" + std::to_string(id) +
            "\"\nEnvironment=\"DISPLAY=:7\"\n"
            "ExecStart=\"/opt/tavrik/tavrik\" \"-rCtrl + A\" \"/home/u/m.tvx\"\n");
    // Weekly({0, 4}, 7, 5) becomes "Mon,Fri *-*-* 07:05:00" with zero seconds.
    EXPECT_EQ(unit(id, "timer"),
        "[Unit]\nDescription=Tavrik: Morning\n\n[Timer]\nOnCalendar=Mon,Fri *-*-* 07:05:00\nUnit=tavrik-task-" +
            std::to_string(id) + ".service\n\n[Install]\nWantedBy=timers.target\n");
    EXPECT_TRUE(scheduler->taskExists(id));
    EXPECT_FALSE(scheduler->taskExists(id + 1));
    EXPECT_FALSE(scheduler->taskExists(0));
    EXPECT_EQ(scheduler->taskCount(), 1);

    // Without asking: the service follows the macro, the timer keeps its times.
    EXPECT_TRUE(
        scheduler->changeTask("/opt/tavrik/tavrik", " -r\"Ctrl + B\" \"/home/u/m.tvx\"", false, id, "Later", false));
    // Still one question: a non-interactive change keeps the stored times without asking.
    EXPECT_EQ(m_asker.asked.size(), 1U);
    EXPECT_NE(unit(id, "service").find("ExecStart=\"/opt/tavrik/tavrik\" \"-rCtrl + B\""), std::string::npos);
    EXPECT_NE(unit(id, "timer").find("OnCalendar=Mon,Fri *-*-* 07:05:00\n"), std::string::npos);
    EXPECT_EQ(takeCalls(),
        (std::vector<std::string>{"--user daemon-reload | " + files, "--user restart " + timer + " | " + files}));

    // Interactively: the dialog starts from the stored times; Cancel changes nothing.
    m_asker.answers.push_back(std::nullopt);
    EXPECT_FALSE(scheduler->changeTask("/opt/tavrik/tavrik", " -r\"Ctrl + C\" \"/m.tvx\"", false, id, "Later", true));
    // The dialog is offered the schedule parsed back from the timer's OnCalendar line.
    EXPECT_EQ(m_asker.asked.back().first, Weekly({0, 4}, 7, 5));
    // Cancel returns before either unit is rewritten, so the service still runs Ctrl + B.
    EXPECT_NE(unit(id, "service").find("Ctrl + B"), std::string::npos);
    TaskSchedule daily;
    daily.hour = 23;
    daily.minute = 59;
    // A default TaskSchedule repeats daily, so only the time changes: 23:59.
    m_asker.answers.push_back(daily);
    EXPECT_TRUE(scheduler->changeTask("/opt/tavrik/tavrik", " -r\"Ctrl + C\" \"/m.tvx\"", false, id, "Later", true));
    EXPECT_NE(unit(id, "timer").find("OnCalendar=*-*-* 23:59:00\n"), std::string::npos);
    (void)takeCalls();

    scheduler->deleteTask(id);
    // disable still sees both units; the reload after unlinking sees an empty folder.
    EXPECT_EQ(takeCalls(),
        (std::vector<std::string>{"--user disable --now " + timer + " | " + files, "--user daemon-reload | "}));
    EXPECT_FALSE(scheduler->taskExists(id));
    EXPECT_FALSE(scheduler->changeTask("/opt/tavrik/tavrik", "", false, id, "gone", false));
    scheduler->deleteTask(id); // an unknown task: nothing to do
    // An unknown id returns before any systemctl call, so the log is never created.
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SystemdTimerSchedulerTest, FailuresLeaveNoTask)
{
    std::unique_ptr<SystemdTimerScheduler> scheduler = SystemdTimerScheduler::connect(m_asker);
    ASSERT_NE(scheduler, nullptr);
    // Cancel in the schedule dialog makes no task.
    EXPECT_EQ(scheduler->createTask("/opt/tavrik/tavrik", " -r\"A\" \"/m.tvx\"", false, "x"), 0);
    // A timer that systemd refuses is taken away again.
    m_environment.set("FAKE_SYSTEMCTL_FAIL", "enable");
    m_asker.answers.push_back(TaskSchedule{});
    EXPECT_EQ(scheduler->createTask("/opt/tavrik/tavrik", " -r\"A\" \"/m.tvx\"", false, "x"), 0);
    EXPECT_EQ(scheduler->taskCount(), 0);
    // The folder exists because MakeFolders ran, yet it holds no unit.
    EXPECT_TRUE(fs::is_empty(m_units));
    // No user instance: no scheduler.
    m_environment.set("FAKE_SYSTEMCTL_FAIL", "show");
    EXPECT_EQ(SystemdTimerScheduler::connect(m_asker), nullptr);
}

// What systemd itself makes of a written unit: the warnings of "systemd-analyze verify"
// (empty when it has nothing to say), or nothing when systemd refuses the unit.
std::optional<std::string> VerifyUnits(const fs::path &service, const fs::path &timer)
{
    // The report lands in the unit folder; TaskIds ignores it, since it lacks the unit prefix.
    const fs::path output = service.parent_path() / "verify.txt";
    const std::string command = "systemd-analyze verify --man=no '" + service.string() + "' '" + timer.string() +
        "' >'" + output.string() + "' 2>&1";
    // A nonzero exit, such as a refused unit or a missing systemd-analyze, gives nothing;
    // otherwise the captured warnings are returned.
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    return ReadFile(output);
}

// The directives of a unit as systemd splits it into lines (LF, CR and NUL end a line).
std::vector<std::string> Directives(const std::string &unit)
{
    std::vector<std::string> directives;
    std::string line;
    // The appended LF flushes the last line; empty lines are skipped. Section headers stay whole,
    // and other lines shrink to the key before "=".
    for (const char c : unit + '\n') {
        if (c != '\n' && c != '\r' && c != '\0') {
            line += c;
            continue;
        }
        if (!line.empty())
            directives.push_back(line.starts_with('[') ? line : line.substr(0, line.find('=')));
        line.clear();
    }
    return directives;
}

TEST_F(SystemdTimerSchedulerTest, HostileTextsStayText)
{
    std::unique_ptr<SystemdTimerScheduler> scheduler = SystemdTimerScheduler::connect(m_asker);
    ASSERT_NE(scheduler, nullptr);
    std::vector<std::pair<std::string, std::string>> hostile;
    // Every byte from 0 to 31 is tried, including NUL, LF and CR, each placed where it could open
    // an injected section or directive.
    for (int c = 0; c < 0x20; ++c) {
        const std::string control(1, static_cast<char>(c));
        hostile.emplace_back("control " + std::to_string(c),
            "Daily report" + control + "[Service]" + control + "ExecStartPre=/bin/false" + control + "Injected=1");
    }
    hostile.emplace_back("delete", "a\x7f[Service]\x7fInjected=1");
    hostile.emplace_back("quotes and specifiers", "\"'%n %% $HOME ${HOME} \\\" ; rm -rf ~ \\");
    hostile.emplace_back("section at a line start", "\n[Service]\nExecStartPre=/bin/false\nInjected=1\n");
    hostile.emplace_back("trailing backslash", "report\\");
    // The description is cut to 256 bytes, while the quoted argument stays far below systemd's 1
    // MiB line limit.
    hostile.emplace_back("long", std::string(100000, 'x') + "\nInjected=1");
    // The two Environment lines hold TAVRIK_TASK and DISPLAY.
    const std::vector<std::string> service{
        "[Unit]", "Description", "[Service]", "Type", "Environment", "Environment", "ExecStart"};
    const std::vector<std::string> timer{
        "[Unit]", "Description", "[Timer]", "OnCalendar", "Unit", "[Install]", "WantedBy"};
    for (const auto &[name, text] : hostile) {
        m_asker.answers.push_back(TaskSchedule{});
        // The same text goes into the trigger argument, the macro path and the description,
        // reaching every escaping path.
        const int32_t id =
            scheduler->createTask("/bin/true", " -r\"" + text + "\" \"/tmp/" + text + ".tvx\"", false, text);
        ASSERT_GT(id, 0) << name;
        EXPECT_EQ(Directives(unit(id, "service")), service) << name;
        EXPECT_EQ(Directives(unit(id, "timer")), timer) << name;
        const fs::path path = m_units / ("tavrik-task-" + std::to_string(id));
        // An empty string means systemd accepted both units without a warning.
        EXPECT_EQ(VerifyUnits(path.string() + ".service", path.string() + ".timer"), "") << name;
        // Deleting each task keeps the folder to one task per verification.
        scheduler->deleteTask(id);
    }
}

TEST_F(SystemdTimerSchedulerTest, TooLongForSystemdIsNoTask)
{
    std::unique_ptr<SystemdTimerScheduler> scheduler = SystemdTimerScheduler::connect(m_asker);
    ASSERT_NE(scheduler, nullptr);
    m_asker.answers.push_back(TaskSchedule{});
    // A description is cut to a line of the timer list; a command line cannot be cut.
    const std::string huge(2 * 1024 * 1024, 'x');
    // The 2 MiB argument makes the ExecStart line longer than 1 MiB, so WriteUnit refuses it and
    // createTask removes what it wrote.
    EXPECT_EQ(scheduler->createTask("/bin/true", " -r\"" + huge + "\" \"/m.tvx\"", false, huge), 0);
    EXPECT_EQ(scheduler->taskCount(), 0);
    m_asker.answers.push_back(TaskSchedule{});
    // The same oversized description is accepted here, because PlainValue cuts it to 256 bytes at
    // a UTF-8 boundary.
    const int32_t id = scheduler->createTask("/bin/true", " -r\"A\" \"/m.tvx\"", false, "\xc3\xa9" + huge);
    ASSERT_GT(id, 0);
    // A header plus a 256-byte description and the fixed lines stay far below 1024 bytes.
    EXPECT_LT(unit(id, "timer").size(), 1024U);
}

// The unit folder follows the XDG rule of every other folder: only an absolute
// XDG_CONFIG_HOME counts.
TEST(UserUnitFolder, ComesFromTheXdgConfigFolder)
{
    // Relative and empty values fall back to $HOME/.config, like an unset variable.
    const struct {
        const char *configHome; // nullptr: unset
        const char *folder;
    } cases[] = {
        {"/elsewhere/config", "/elsewhere/config/systemd/user"},
        {"relative/config", "/home/ann/.config/systemd/user"},
        {"", "/home/ann/.config/systemd/user"},
        {nullptr, "/home/ann/.config/systemd/user"},
    };
    for (const auto &c : cases) {
        // A fresh ScopedEnvironment per case keeps one case's XDG_CONFIG_HOME from leaking into
        // the next.
        platform::testing::ScopedEnvironment environment;
        environment.set("HOME", "/home/ann");
        if (c.configHome != nullptr)
            environment.set("XDG_CONFIG_HOME", c.configHome);
        else
            environment.unset("XDG_CONFIG_HOME");
        EXPECT_EQ(UserUnitFolder(), c.folder) << (c.configHome != nullptr ? c.configHome : "unset");
    }
}

TEST(ExecStartText, EveryWordComesBackAsWritten)
{
    // Quotes, backslashes, specifiers, variables, separators and control characters
    // in a trigger or a file name never become anything but text.
    EXPECT_EQ(ExecStartText({"/opt/t a/tavrik", "-rCtrl + \"", "/h/100% $HOME ; rm \\x\n.tvx"}),
        "\"/opt/t a/tavrik\" \"-rCtrl + \\\"\" \"/h/100%% $$HOME ; rm \\\\x\\x0a.tvx\"");
}

TEST(TaskSchedule, OnlyAOnceTaskCanHavePassed)
{
    TaskSchedule once;
    once.repeat = TaskSchedule::Repeat::Once;
    once.year = 2026;
    once.month = 12;
    once.day = 15;
    once.hour = 18;
    once.minute = 30;
    const struct {
        LocalMinute now;
        bool passed;
    } cases[] = {
        {{2026, 12, 15, 18, 29}, false},
        {{2026, 12, 15, 18, 30}, true}, // its minute has begun: systemd would not start it
        {{2026, 12, 16, 0, 0}, true},
        {{2025, 12, 31, 23, 59}, false},
        {{2027, 1, 1, 0, 0}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HasPassed(once, c.now), c.passed) << c.now.year << "-" << c.now.month << "-" << c.now.day;
    TaskSchedule daily = once;
    daily.repeat = TaskSchedule::Repeat::Daily;
    // Only a Once schedule can pass; a daily one never does.
    EXPECT_FALSE(HasPassed(daily, {2030, 1, 1, 0, 0}));
}

TEST(OnCalendar, SchedulesRoundTrip)
{
    TaskSchedule once;
    once.repeat = TaskSchedule::Repeat::Once;
    once.year = 2028;
    once.month = 2;
    // 2028 is a leap year, so February 29 is valid.
    once.day = 29;
    once.hour = 18;
    once.minute = 30;
    TaskSchedule daily;
    const struct {
        TaskSchedule schedule;
        const char *text;
    } cases[] = {
        {once, "2028-02-29 18:30:00"},
        {daily, "*-*-* 09:00:00"},
        {Weekly({0, 2, 6}, 0, 0), "Mon,Wed,Sun *-*-* 00:00:00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OnCalendarText(c.schedule), c.text);
        EXPECT_EQ(ScheduleFromOnCalendar(c.text), c.schedule) << c.text;
    }
    TaskSchedule bad = once;
    bad.year = 2027; // not a leap year
    EXPECT_EQ(OnCalendarText(bad), std::nullopt);
    // A weekly schedule with no day checked has no calendar text.
    EXPECT_EQ(OnCalendarText(Weekly({}, 9, 0)), std::nullopt);
    TaskSchedule late = daily;
    late.hour = 24;
    EXPECT_EQ(OnCalendarText(late), std::nullopt);
    // Rejected: empty and keyword forms, a one-digit hour, an unknown day name, an impossible date
    // and trailing text.
    for (const char *text :
        {"", "daily", "*-*-* 9:00:00", "Mon,Xyz *-*-* 09:00:00", "2027-02-29 09:00:00", "*-*-* 09:00:00 extra"})
        EXPECT_EQ(ScheduleFromOnCalendar(text), std::nullopt) << text;
}

} // namespace
} // namespace tavrik::schedule
