// The scheduler over the user's systemd instance: each task is a timer and the service
// it starts, "tavrik-task-<id>.timer" and "tavrik-task-<id>.service", in the user's
// systemd unit folder, enabled and started with "systemctl --user".
#pragma once

#include "scheduler.h"
#include "task_schedule.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrik::schedule {

// Lets the user choose when a task runs: the chosen schedule, or nothing on Cancel.
class ScheduleAsker {
public:
    virtual ~ScheduleAsker() = default;
    virtual std::optional<TaskSchedule> askSchedule(const TaskSchedule &current, const std::string &description) = 0;
};

// The variable that holds the task's id in the environment of the program a task starts.
inline constexpr std::string_view kTaskVariable = "TAVRIK_TASK";

// "systemd/user" in the XDG config folder (platform/posix/xdg_folders.h): by default
// "~/.config/systemd/user".
std::string UserUnitFolder();

// The text of a systemd unit value that runs exactly these words: each word quoted,
// with the characters systemd would expand or unescape escaped.
std::string ExecStartText(const std::vector<std::string> &words);

class SystemdTimerScheduler final : public Scheduler {
public:
    // Runs "systemctl" with the given arguments and waits; its exit code, or nothing.
    using Systemctl = std::function<std::optional<int>(const std::vector<std::string> &arguments)>;

    // The scheduler when "systemctl --user" reaches a running user instance, else null.
    static std::unique_ptr<SystemdTimerScheduler> connect(ScheduleAsker &asker);

    SystemdTimerScheduler(std::string unitFolder, ScheduleAsker &asker, Systemctl systemctl);

    void deleteTask(int32_t taskId) override;
    int32_t createTask(
        const std::string &program, const std::string &arguments, bool flag, const std::string &description) override;
    bool changeTask(const std::string &program, const std::string &arguments, bool flag, int32_t taskId,
        const std::string &description, bool interactive) override;
    int32_t taskCount() override;
    bool taskExists(int32_t taskId) override;

    // The task's schedule as its timer holds it.
    [[nodiscard]] std::optional<TaskSchedule> taskSchedule(int32_t taskId) const;

private:
    [[nodiscard]] std::string unitPath(int32_t taskId, std::string_view kind) const;
    [[nodiscard]] int32_t unusedTaskId() const;
    [[nodiscard]] bool writeService(
        int32_t taskId, const std::string &program, const std::string &arguments, const std::string &description) const;
    [[nodiscard]] bool writeTimer(int32_t taskId, const TaskSchedule &schedule, const std::string &description) const;
    void removeUnits(int32_t taskId) const;
    bool systemctl(std::vector<std::string> arguments) const;

    std::string m_folder;
    ScheduleAsker &m_asker;
    Systemctl m_systemctl;
};

} // namespace tavrik::schedule
