#include "systemd_timer_scheduler.h"

#include "platform/command_line.h"
#include "platform/posix/child_process.h"
#include "platform/posix/file_io.h"
#include "platform/posix/xdg_folders.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::schedule {

namespace {

constexpr std::string_view kUnitPrefix = "tavrik-task-";

// systemd refuses a unit line longer than this (LONG_LINE_MAX), and with it the unit.
constexpr size_t kLongestUnitLine = size_t{1024} * 1024;
// Descriptions are shown in one line of "systemctl list-timers"; longer ones are cut.
constexpr size_t kLongestDescription = 256;

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The length of the longest head of `text` of at most `limit` bytes that cuts no UTF-8
// sequence in two.
size_t Utf8Head(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return end;
}

// A free-text value (a description) as systemd reads it back: specifiers ("%") doubled,
// and every control character a space. systemd ends a line at LF, at CR and also at NUL,
// so any of them would let the text start a directive or a section of its own; the others
// are no text anyone wants in a unit.
std::string PlainValue(std::string_view text)
{
    text = text.substr(0, Utf8Head(text, kLongestDescription));
    std::string value;
    for (const char c : text) {
        if (c == '%')
            value += "%%";
        else if (IsControl(c))
            value += ' ';
        else
            value += c;
    }
    return value;
}

// One word in double quotes; `dollar` also doubles "$", which command lines expand.
std::string QuotedWord(std::string_view word, bool dollar)
{
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '\0') {
            continue; // an argument ends at a NUL anyway; systemd refuses its escape
        } else if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (c == '%') {
            quoted += "%%";
        } else if (c == '$' && dollar) {
            quoted += "$$";
        } else if (IsControl(c)) {
            char escape[8];
            (void)std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string UnitName(int32_t taskId, std::string_view kind)
{
    return std::string(kUnitPrefix) + std::to_string(taskId) + "." + std::string(kind);
}

bool FileExists(const std::string &path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool MakeFolders(const std::string &path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// Writes a unit unless one of its lines is longer than systemd reads.
bool WriteUnit(const std::string &path, const std::string &text)
{
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end - start >= kLongestUnitLine)
            return false;
    }
    platform::posix::AtomicFile out;
    if (!out.open(path))
        return false;
    out.write(text);
    return out.commit();
}

// The ids of the task timers in `folder`.
std::vector<int32_t> TaskIds(const std::string &folder)
{
    std::vector<int32_t> ids;
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return ids;
    while (const dirent *entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(kUnitPrefix) || !name.ends_with(".timer"))
            continue;
        name.remove_prefix(kUnitPrefix.size());
        name.remove_suffix(std::string_view(".timer").size());
        int32_t id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (error == std::errc() && end == name.data() + name.size() && id > 0)
            ids.push_back(id);
    }
    ::closedir(dir);
    return ids;
}

std::optional<int> RunSystemctl(const std::vector<std::string> &arguments)
{
    std::vector<std::string> command{"systemctl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return platform::posix::RunProgram(command);
}

} // namespace

std::string UserUnitFolder()
{
    return (platform::posix::XdgConfigHome() / "systemd" / "user").string();
}

std::string ExecStartText(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : " ") + QuotedWord(word, true);
    return text;
}

std::unique_ptr<SystemdTimerScheduler> SystemdTimerScheduler::connect(ScheduleAsker &asker)
{
    // Asking for the manager's version needs a user instance that answers.
    if (RunSystemctl({"--user", "show", "--property=Version"}) != 0)
        return nullptr;
    return std::make_unique<SystemdTimerScheduler>(UserUnitFolder(), asker, RunSystemctl);
}

SystemdTimerScheduler::SystemdTimerScheduler(std::string unitFolder, ScheduleAsker &asker, Systemctl systemctl)
    : m_folder(std::move(unitFolder)), m_asker(asker), m_systemctl(std::move(systemctl))
{ }

std::string SystemdTimerScheduler::unitPath(int32_t taskId, std::string_view kind) const
{
    return m_folder + "/" + UnitName(taskId, kind);
}

bool SystemdTimerScheduler::systemctl(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "--user");
    return m_systemctl(arguments) == 0;
}

int32_t SystemdTimerScheduler::unusedTaskId() const
{
    std::random_device random;
    std::uniform_int_distribution<int32_t> ids(1, 0x7fffffff);
    for (;;) {
        const int32_t id = ids(random);
        if (!FileExists(unitPath(id, "timer")) && !FileExists(unitPath(id, "service")))
            return id;
    }
}

bool SystemdTimerScheduler::writeService(
    int32_t taskId, const std::string &program, const std::string &arguments, const std::string &description) const
{
    std::vector<std::string> words{program};
    for (std::string &word : platform::SplitCommandLine(arguments))
        words.push_back(std::move(word));
    std::string text = "[Unit]\nDescription=Tavrik: " + PlainValue(description) + "\n\n[Service]\nType=exec\n";
    // Tells the program that a task started it, so that a task whose macro is gone can
    // remove itself.
    text += "Environment=" + QuotedWord(std::string(kTaskVariable) + "=" + std::to_string(taskId), false) + "\n";
    // The macro plays into the display the task was made on.
    for (const char *variable : {"DISPLAY", "XAUTHORITY"}) {
        if (const char *value = std::getenv(variable); value != nullptr && value[0] != '\0')
            text += "Environment=" + QuotedWord(std::string(variable) + "=" + value, false) + "\n";
    }
    text += "ExecStart=" + ExecStartText(words) + "\n";
    return WriteUnit(unitPath(taskId, "service"), text);
}

bool SystemdTimerScheduler::writeTimer(
    int32_t taskId, const TaskSchedule &schedule, const std::string &description) const
{
    const std::optional<std::string> calendar = OnCalendarText(schedule);
    if (!calendar)
        return false;
    const std::string text = "[Unit]\nDescription=Tavrik: " + PlainValue(description) +
        "\n\n[Timer]\nOnCalendar=" + *calendar + "\nUnit=" + UnitName(taskId, "service") +
        "\n\n[Install]\nWantedBy=timers.target\n";
    return WriteUnit(unitPath(taskId, "timer"), text);
}

void SystemdTimerScheduler::removeUnits(int32_t taskId) const
{
    ::unlink(unitPath(taskId, "timer").c_str());
    ::unlink(unitPath(taskId, "service").c_str());
}

std::optional<TaskSchedule> SystemdTimerScheduler::taskSchedule(int32_t taskId) const
{
    std::ifstream timer(unitPath(taskId, "timer"));
    std::string line;
    while (std::getline(timer, line)) {
        if (line.starts_with("OnCalendar="))
            return ScheduleFromOnCalendar(std::string_view(line).substr(std::string_view("OnCalendar=").size()));
    }
    return std::nullopt;
}

void SystemdTimerScheduler::deleteTask(int32_t taskId)
{
    if (taskId <= 0 || !taskExists(taskId))
        return;
    (void)systemctl({"disable", "--now", UnitName(taskId, "timer")});
    removeUnits(taskId);
    (void)systemctl({"daemon-reload"});
}

int32_t SystemdTimerScheduler::createTask(
    const std::string &program, const std::string &arguments, bool, const std::string &description)
{
    const std::optional<TaskSchedule> schedule = m_asker.askSchedule(TaskSchedule{}, description);
    if (!schedule || !MakeFolders(m_folder))
        return 0;
    const int32_t id = unusedTaskId();
    if (!writeService(id, program, arguments, description) || !writeTimer(id, *schedule, description) ||
        !systemctl({"daemon-reload"}) || !systemctl({"enable", "--now", UnitName(id, "timer")})) {
        removeUnits(id);
        (void)systemctl({"daemon-reload"});
        return 0;
    }
    return id;
}

bool SystemdTimerScheduler::changeTask(const std::string &program, const std::string &arguments, bool, int32_t taskId,
    const std::string &description, bool interactive)
{
    if (taskId <= 0 || !taskExists(taskId))
        return false;
    const std::optional<TaskSchedule> current = taskSchedule(taskId);
    std::optional<TaskSchedule> schedule = current;
    if (interactive) {
        schedule = m_asker.askSchedule(current.value_or(TaskSchedule{}), description);
        if (!schedule)
            return false;
    }
    if (!writeService(taskId, program, arguments, description))
        return false;
    if (schedule && !writeTimer(taskId, *schedule, description))
        return false;
    // A timer only takes a new calendar when it is started again.
    return systemctl({"daemon-reload"}) && systemctl({"restart", UnitName(taskId, "timer")});
}

int32_t SystemdTimerScheduler::taskCount()
{
    return static_cast<int32_t>(TaskIds(m_folder).size());
}

bool SystemdTimerScheduler::taskExists(int32_t taskId)
{
    return taskId > 0 && FileExists(unitPath(taskId, "timer"));
}

} // namespace tavrik::schedule
