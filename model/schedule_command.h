// The Schedule command and the scheduler steps of Edit and Delete: they keep each
// macro's task id (`scheduleId`) in step with the scheduler's tasks.
#pragma once

#include "macros/macro_list.h"
#include "platform/message_boxes.h"
#include "schedule/scheduler.h"

#include <functional>
#include <optional>
#include <string>

namespace tavrik::model {

// The buttons that end the "Schedule a Macro" dialog, by their identifiers.
enum class ScheduleAction { Close = 2, Replace = 1084, Change = 1189, Remove = 1190 };

struct ScheduleCommandServices {
    macros::MacroList &list;
    // Null when no scheduler can be reached.
    schedule::Scheduler *scheduler = nullptr;
    platform::MessageBoxes &boxes;
    std::string programPath;
    bool viewingSecureMacros = false;
    std::function<bool()> askSecurePassword;
    std::function<void()> saveAs;
    std::function<ScheduleAction()> askScheduleAction;
    // Opens the page that explains scheduling.
    std::function<void()> openSchedulingHelp;
};

// The arguments that run one macro of a file: a space, -r, the quoted trigger, a space and
// the quoted file ('"' and '\' inside the quotes get a backslash).
std::string RunOneMacroArguments(std::string_view trigger, std::string_view fileName);

// The "&Schedule" command on the selected row. True when the row's task id changed.
bool ScheduleMacro(std::optional<size_t> selected, const ScheduleCommandServices &services);

// Edit: the task follows the edited macro (what it runs and its description) without
// asking; a task that is gone clears the id. True when the id was cleared.
bool UpdateScheduleAfterEdit(
    macros::MacroList &list, size_t row, schedule::Scheduler *scheduler, const std::string &programPath);

// A scheduled task started the program and its macro is not there (the file or the macro
// is gone): the task is deleted, so that it does not fire again for nothing. The text
// that tells the user.
std::string RemoveTaskOfMissingMacro(
    schedule::Scheduler *scheduler, int32_t taskId, std::string_view trigger, std::string_view fileName);

// Delete: the macro's task goes with it.
void DeleteScheduleOf(const macros::MacroRow &row, schedule::Scheduler *scheduler);

} // namespace tavrik::model
