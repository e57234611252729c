// The scheduler that runs macros at set times: the five operations the main window
// asks of it. Task ids are positive 32-bit numbers; 0 means no task.
#pragma once

#include <cstdint>
#include <string>

namespace tavrik::schedule {

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // 1: deletes the task (an unknown id is ignored).
    virtual void deleteTask(int32_t taskId) = 0;
    // 2: a new task that runs `program` with `arguments` (a command-line text); its id, or
    // 0 when none was made. `flag` is always false.
    virtual int32_t createTask(
        const std::string &program, const std::string &arguments, bool flag, const std::string &description) = 0;
    // 3: changes what the task runs; with `interactive` the user edits its times too.
    // False when the task was not changed.
    virtual bool changeTask(const std::string &program, const std::string &arguments, bool flag, int32_t taskId,
        const std::string &description, bool interactive) = 0;
    // 4: the number of tasks (not used by the program).
    virtual int32_t taskCount() = 0;
    // 5: whether the task still exists.
    virtual bool taskExists(int32_t taskId) = 0;
};

} // namespace tavrik::schedule
