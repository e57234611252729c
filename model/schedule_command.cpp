/*
 * Implements the Schedule command and the scheduler steps of Edit and Delete. Each row's record
 * keeps a task id, where 0 means no task. ScheduleMacro checks the selection, the saved file and
 * the password before it creates, replaces, changes or removes the task, and reports whether the
 * id moved. Edit and Delete touch only a task the scheduler still knows, and a task whose macro is
 * gone is deleted with a message. Every function treats a null scheduler as none being reachable.
 */
#include "schedule_command.h"
#include "platform/translation.h"

namespace tavrik::model {

namespace {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Offers the help page when there is no scheduler; only a Yes answer opens it, and only when a
// callback is given.
void AskForCalyx(const ScheduleCommandServices &s)
{
    const std::string text = platform::Translate("model",
        "In order to schedule a macro, you will need Calyx from Quorvane.  Calyx is a FREE "
        "program from Quorvane.  You can download it from our web site.  Would you like to go "
        "to the Quorvane web site now?");
    if (s.boxes.show(platform::kProductName, text, platform::MessageIcon::Question,
            platform::MessageButtons::YesNoCancel) == platform::MessageAnswer::Yes &&
        s.openSchedulingHelp)
        s.openSchedulingHelp();
}

// Steps that must pass before a row is scheduled: a selection, a saved file, and the
// password of a secure macro.
bool MayScheduleRow(std::optional<size_t> selected, const ScheduleCommandServices &s)
{
    // No selection and an index past the end both show the same request.
    if (!selected || *selected >= s.list.size()) {
        s.boxes.show(platform::kProductName, platform::Translate("model", "Please select a macro to schedule"),
            platform::MessageIcon::None, platform::MessageButtons::Ok);
        return false;
    }
    // An unsaved list has no file a task could name, so the user must save first.
    if (s.list.fileName() == macros::kUntitledName) {
        if (s.boxes.show(platform::kProductName,
                platform::Translate("model",
                    "Before you schedule a macro, you must first save your macro.  Would you like to save it now?"),
                platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel) != platform::MessageAnswer::Yes)
            return false;
        s.saveAs();
        // A cancelled Save As leaves the untitled name, which ends the command.
        if (s.list.fileName() == macros::kUntitledName)
            return false;
    }
    // A secure row asks for the password unless secure macros are being viewed, and the answer
    // decides.
    if (macros::IsSecure(s.list.row(*selected).state) && !s.viewingSecureMacros)
        return s.askSecurePassword();
    return true;
}

} // namespace

// For trigger Ctrl + A and file /home/u/saved.tvx this gives a space, -r"Ctrl + A", a space and
// "/home/u/saved.tvx", ready to follow the program path.
std::string RunOneMacroArguments(std::string_view trigger, std::string_view fileName)
{
    return " -r" + Quoted(trigger) + " " + Quoted(fileName);
}

bool ScheduleMacro(std::optional<size_t> selected, const ScheduleCommandServices &s)
{
    if (s.scheduler == nullptr) {
        AskForCalyx(s);
        return false;
    }
    if (!MayScheduleRow(selected, s))
        return false;
    schedule::Scheduler &scheduler = *s.scheduler;
    macros::MacroRow &row = s.list.row(*selected);
    int32_t &taskId = row.record->scheduleId;
    // Kept so the result can tell whether the id moved.
    const int32_t before = taskId;
    const std::string arguments = RunOneMacroArguments(row.record->trigger, s.list.fileName());
    // An id the scheduler no longer knows is dropped, so a new task is made instead of asking
    // about a lost one.
    if (!scheduler.taskExists(taskId))
        taskId = 0;
    if (taskId == 0) {
        taskId = scheduler.createTask(s.programPath, arguments, false, row.description);
        // createTask can give 0, as with a refusing scheduler. From a stale id of 7, that still
        // counts as a change because the id was cleared.
        return taskId != before;
    }
    // Change keeps the id, so it reports false; Replace gives a new id; Remove sets 0; Close
    // touches nothing.
    switch (s.askScheduleAction()) {
    case ScheduleAction::Replace:
        scheduler.deleteTask(taskId);
        taskId = scheduler.createTask(s.programPath, arguments, false, row.description);
        break;
    case ScheduleAction::Change:
        (void)scheduler.changeTask(s.programPath, arguments, false, taskId, row.description, true);
        break;
    case ScheduleAction::Remove:
        scheduler.deleteTask(taskId);
        taskId = 0;
        break;
    case ScheduleAction::Close:
        break;
    }
    return taskId != before;
}

bool UpdateScheduleAfterEdit(
    macros::MacroList &list, size_t row, schedule::Scheduler *scheduler, const std::string &programPath)
{
    if (scheduler == nullptr || row >= list.size())
        return false;
    macros::MacroRow &macro = list.row(row);
    int32_t &taskId = macro.record->scheduleId;
    if (taskId == 0)
        return false;
    // The only case that reports true: the id pointed at a task that is gone.
    if (!scheduler->taskExists(taskId)) {
        taskId = 0;
        return true;
    }
    (void)scheduler->changeTask(programPath, RunOneMacroArguments(macro.record->trigger, list.fileName()), false,
        taskId, macro.description, false);
    // A live task is rewritten with the current trigger, file and description, and its id stays,
    // so the result is false.
    return false;
}

std::string RemoveTaskOfMissingMacro(
    schedule::Scheduler *scheduler, int32_t taskId, std::string_view trigger, std::string_view fileName)
{
    // Nothing to delete, so only the shorter text is returned.
    if (scheduler == nullptr || !scheduler->taskExists(taskId))
        return platform::FillIn(
            platform::Translate("model", "The scheduled macro \"%1\" is no longer in \"%2\"."), {trigger, fileName});
    scheduler->deleteTask(taskId);
    return platform::FillIn(platform::Translate("model",
                                "The scheduled macro \"%1\" is no longer in \"%2\".  Its schedule has been removed."),
        {trigger, fileName});
}

void DeleteScheduleOf(const macros::MacroRow &row, schedule::Scheduler *scheduler)
{
    const int32_t taskId = row.record->scheduleId;
    // The row's id is left as it is.
    if (scheduler != nullptr && taskId != 0 && scheduler->taskExists(taskId))
        scheduler->deleteTask(taskId);
}

} // namespace tavrik::model
