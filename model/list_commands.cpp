/*
 * Carries out the main window's list commands on the open macro list: delete, copy, enable or
 * disable, run, open, import, save, and sort. It also supplies the column, title, status and ready
 * texts that describe the list. MacroListCommands works through its Services (list, dialogs,
 * message boxes, triggers, window, settings) and keeps three flags: whether secure macros are
 * shown, whether hot keys are armed, and m_closeAfterRun, which blocks every save. Commands that
 * swap or clear the list disarm the triggers first and rearm them after where the command calls
 * for it. Rows are remembered by address across questions and found again with indexOf.
 */
#include "list_commands.h"

#include "editor/date_time_formats.h"
#include "macros/macro_file.h"
#include "platform/counted_translation.h"
#include "platform/translation.h"
#include "schedule_command.h"
#include "shown_text.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

namespace tavrik::model {

using macros::MacroList;
using macros::MacroRow;
using macros::MacroState;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Only the last component's extension counts, in any case: "/a/b.TVX" passes, while "/a.b/c" fails
// because its last dot comes before the last slash.
bool HasTvxExtension(std::string_view name)
{
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return false;
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return extension == ".tvx";
}

bool IsEnabled(MacroState state)
{
    return !macros::IsDisabled(state);
}

// Import asks for a new hot key for each macro whose key is taken.
class AskingConflicts final : public macros::HotKeyConflicts {
public:
    AskingConflicts(CommandDialogs &dialogs, platform::MessageBoxes &boxes) : m_dialogs(dialogs), m_boxes(boxes) { }
    // The notice explaining the clash is shown first, then the user is asked for a new key with no
    // suggestion filled in.
    std::optional<std::string> chooseNewHotKey(const MacroList &, std::string_view notice) override
    {
        platform::ShowProductErrorBox(m_boxes, notice);
        return m_dialogs.askNewHotKey({});
    }

private:
    CommandDialogs &m_dialogs;
    platform::MessageBoxes &m_boxes;
};

} // namespace

std::string ColumnHeading(size_t column)
{
    // at() throws for a column past the headings.
    return platform::Translate("model", kColumnHeadings.at(column).data());
}

namespace {

// The stored "Macro", "Program" or "Menu" in the user's language; a window filter before
// " Macro" stays as the user wrote it.
std::string TypeColumnText(const std::string &typeText)
{
    constexpr std::string_view kMacroSuffix = " Macro";
    // "Editor Macro" becomes the translated "%1 Macro" with "Editor" filled in. A bare "Macro" is
    // shorter than the suffix with its space, so it is translated whole like "Program" or "Menu".
    if (typeText.size() > kMacroSuffix.size() && typeText.ends_with(kMacroSuffix))
        return platform::FillIn(platform::Translate("model", "%1 Macro"),
            {std::string_view(typeText).substr(0, typeText.size() - kMacroSuffix.size())});
    return platform::Translate("model", typeText.c_str());
}

} // namespace

std::string ColumnText(const MacroRow &row, size_t column, bool viewSecure)
{
    switch (column) {
    case 0:
        // The trigger of a secure macro stays hidden until secure macros are viewed.
        return macros::IsSecure(row.state) && !viewSecure ? std::string() : row.record->trigger;
    case 1:
        return platform::Translate("model", row.triggerTypeText().data());
    case 2:
        return row.description;
    case 3:
        return TypeColumnText(row.typeText);
    // Column 4 and any higher column show the date.
    default:
        return row.date;
    }
}

std::string DateColumnText(const std::tm &day)
{
    // English month names whatever the process locale: the Date column is stored in the
    // macro file, which other machines read back.
    return editor::DateTimeText(day, {}, "%B %d, %Y");
}

std::string TodayText()
{
    return DateColumnText(editor::LocalTime(std::time(nullptr)));
}

MacroListCommands::MacroListCommands(Services services) : m_s(std::move(services))
{ }

// Returns true when the command must stop: the selection is missing or past the end, and the error
// box has already been shown.
bool MacroListCommands::needsSelection(std::optional<size_t> selected, std::string_view message) const
{
    if (selected && *selected < m_s.list.size())
        return false;
    platform::ShowErrorBox(m_s.boxes, message);
    return true;
}

bool MacroListCommands::deleteMacro(std::optional<size_t> selected)
{
    if (needsSelection(selected, platform::Translate("model", "Please select a macro to delete")))
        return false;
    // Deleting a hidden secure macro first needs secure macros to be shown. If the user turns that
    // down, nothing is deleted.
    if (macros::IsSecure(m_s.list.row(*selected).state) && !m_viewSecure) {
        toggleViewSecureMacros();
        if (!m_viewSecure)
            return false;
    }
    // The row's address is kept so that the row can be found again after the question, even if the
    // list changed while it was up.
    const MacroRow *asked = &m_s.list.row(*selected);
    if (m_s.boxes.show(platform::Translate("model", "Question"),
            platform::Translate("model", "Are you sure you want to delete this macro?"), MessageIcon::Question,
            MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    // The row the question was about, wherever it is now; nothing when it is gone.
    const std::optional<size_t> row = indexOf(asked);
    if (!row)
        return false;
    // Triggers are disarmed before the row and its schedule go. The row is not armed again here.
    leaveHotKeyMode();
    DeleteScheduleOf(m_s.list.row(*row), m_scheduler);
    m_s.list.erase(*row);
    return true;
}

void MacroListCommands::followEditInSchedule(size_t row)
{
    (void)UpdateScheduleAfterEdit(m_s.list, row, m_scheduler, m_programPath);
}

void MacroListCommands::setScheduler(schedule::Scheduler *scheduler, std::string programPath)
{
    m_scheduler = scheduler;
    m_programPath = std::move(programPath);
}

// Flips only the chosen row's state; the triggers are left as they are.
bool MacroListCommands::toggleMacro(std::optional<size_t> selected)
{
    if (needsSelection(selected, platform::Translate("model", "Please select a macro to enable/disable.")))
        return false;
    MacroRow &row = m_s.list.row(*selected);
    row.state = macros::ToggledState(row.state);
    return true;
}

bool MacroListCommands::copyMacro(std::optional<size_t> selected)
{
    if (needsSelection(selected, platform::Translate("model", "Please select a macro to copy.")))
        return false;
    const MacroRow *asked = &m_s.list.row(*selected);
    // The copy needs a new hot key, offered starting from the source's own trigger; declining
    // cancels the copy.
    const std::optional<std::string> hotKey = m_s.dialogs.askNewHotKey(asked->record->trigger);
    if (!hotKey)
        return false;
    const std::optional<size_t> sourceRow = indexOf(asked);
    if (!sourceRow)
        return false;
    const MacroRow &source = m_s.list.row(*sourceRow);
    std::unique_ptr<macros::MacroRecord> record = source.record->clone();
    // A clone that fails gives nothing, which is reported as lack of memory.
    if (!record) {
        platform::ShowErrorBox(
            m_s.boxes, platform::Translate("model", "There is not enough memory to copy this macro."));
        return false;
    }
    // The copy always becomes an enabled, non-secure hot key macro dated today. It has no notes
    // and its schedule id is reset to 0, so it does not share the source's schedule.
    record->trigger = *hotKey;
    record->triggerType = macros::TriggerType::HotKey;
    record->secure = 0;
    record->notes.clear();
    record->scheduleId = 0;
    auto row = std::make_unique<MacroRow>();
    row->record = std::move(record);
    row->state = MacroState::Enabled;
    row->description = source.description;
    row->typeText = source.typeText;
    row->date = m_s.today();
    m_s.list.append(std::move(row));
    return true;
}

bool MacroListCommands::runMacro(std::optional<size_t> selected)
{
    if (needsSelection(selected, platform::Translate("model", "Please select a macro to run")))
        return false;
    // Hides the window and arms the hot keys before playing, so the row runs with the window out
    // of the way.
    activateHotKeysAndHide();
    m_s.triggers.PlayRow(*selected);
    return true;
}

void MacroListCommands::newList()
{
    // Disarm, clear and rename to Untitled, then arm again for the empty list.
    leaveHotKeyMode();
    m_s.list.clear();
    m_s.list.setFileName(std::string(macros::kUntitledName));
    enterHotKeyMode();
}

// Finds a row by identity, not by contents, so two equal rows are never confused; gives nothing
// once the row is gone.
std::optional<size_t> MacroListCommands::indexOf(const MacroRow *row) const
{
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        if (&m_s.list.row(index) == row)
            return index;
    }
    return std::nullopt;
}

bool MacroListCommands::openByName(const std::string &fileName)
{
    // Names without a .tvx extension are refused silently, without trying to read them.
    if (!HasTvxExtension(fileName))
        return false;
    // Read aside first: a file that cannot be read as a macro file never takes the
    // place of the open list, so its name is never saved over.
    MacroList opened;
    opened.setFileName(fileName);
    const std::unique_ptr<macros::LoadProgress> progress = m_s.dialogs.loadProgress(fileName);
    const macros::LoadResult loaded =
        macros::LoadMacroFile(opened, fileName, m_s.sampleFolder, {nullptr, progress.get()});
    // A cancelled load shows no error but still leaves the open list untouched.
    if (!loaded.ok() && loaded.status != macros::LoadStatus::Cancelled)
        platform::ShowErrorBox(m_s.boxes, macros::LoadFailureText(loaded));
    if (!loaded.ok())
        return false;
    leaveHotKeyMode();
    // The name is set again right before the move, so the open list carries exactly the name that
    // was asked for.
    opened.setFileName(fileName);
    m_s.list = std::move(opened);
    logNote("loaded \"" + loaded.path + "\": " + std::to_string(m_s.list.size()) + " macros");
    return true;
}

// Two names are the same file when their resolved paths are equal or the filesystem says they are
// equivalent. Errors such as a missing file count as different, and Untitled matches nothing, not
// even Untitled.
bool MacroListCommands::isOpenFile(const std::string &fileName) const
{
    const std::string open = macros::ResolveMacroFilePath(m_s.list.fileName(), m_s.sampleFolder);
    const std::string other = macros::ResolveMacroFilePath(fileName, m_s.sampleFolder);
    if (m_s.list.fileName() == macros::kUntitledName || fileName == macros::kUntitledName)
        return false;
    if (open == other)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(open, other, error) && !error;
}

void MacroListCommands::open()
{
    if (const std::optional<std::string> chosen = m_s.dialogs.chooseFileToOpen(platform::Translate("model", "Open")))
        openByName(*chosen);
}

void MacroListCommands::logNote(const std::string &text) const
{
    if (m_s.log != nullptr)
        m_s.log->note(text);
}

bool MacroListCommands::saveTo(bool releaseEvents)
{
    // While m_closeAfterRun is set, nothing is ever saved and the save reports failure.
    if (m_closeAfterRun)
        return false;
    const std::string path = macros::ResolveMacroFilePath(m_s.list.fileName(), m_s.sampleFolder);
    const macros::SaveResult saved = macros::SaveMacroFile(m_s.list, path, {releaseEvents});
    if (saved) {
        logNote("saved \"" + path + "\": " + std::to_string(m_s.list.size()) + " macros");
        return true;
    }
    // The previous file is still whole; say so rather than let the user think it is saved.
    platform::ShowErrorBox(m_s.boxes, platform::Translate("model", "Tavrik was not able to save your macros."),
        path + ": " + saved.reason);
    return false;
}

// An Untitled list has no file yet, so Save goes through Save As.
bool MacroListCommands::save()
{
    if (m_s.list.fileName() == macros::kUntitledName)
        return saveAs();
    return saveTo(false);
}

bool MacroListCommands::saveAs()
{
    const std::optional<std::string> chosen = m_s.dialogs.chooseFileToSaveAs();
    if (!chosen)
        return false;
    // The chosen name stays on the list even when writing fails.
    m_s.list.setFileName(*chosen);
    return saveTo(false);
}

void MacroListCommands::importFile()
{
    const std::optional<std::string> chosen = m_s.dialogs.chooseFileToOpen(platform::Translate("model", "Import"));
    if (!chosen)
        return;
    // Triggers are disarmed for the import and not armed again here.
    leaveHotKeyMode();
    AskingConflicts conflicts(m_s.dialogs, m_s.boxes);
    const std::string current = m_s.list.fileName();
    const size_t before = m_s.list.size();
    const std::unique_ptr<macros::LoadProgress> progress = m_s.dialogs.loadProgress(*chosen);
    const macros::LoadResult loaded =
        macros::LoadMacroFile(m_s.list, *chosen, m_s.sampleFolder, {&conflicts, progress.get()});
    // A cancelled import takes back what it had added: the list is as it was.
    while (loaded.status == macros::LoadStatus::Cancelled && m_s.list.size() > before)
        m_s.list.erase(m_s.list.size() - 1);
    if (!loaded.ok() && loaded.status != macros::LoadStatus::Cancelled)
        platform::ShowErrorBox(m_s.boxes, macros::LoadFailureText(loaded));
    // Except when the file could not be opened, the list's name is put back, so importing never
    // makes the imported file the open one.
    if (loaded.status != macros::LoadStatus::CannotOpen)
        m_s.list.setFileName(current);
}

bool MacroListCommands::toggleViewSecureMacros()
{
    // Hiding secure macros again needs no question.
    if (m_viewSecure) {
        m_viewSecure = false;
        return true;
    }
    // With no password set, the user may still go on after a Yes; with one set, the password
    // dialog must accept the entry.
    if (m_s.settings.securePassword.empty()) {
        if (m_s.boxes.show(platform::Translate("model", "Question"),
                platform::Translate("model",
                    "You have not specified a password yet.  To create a password for your secure macros click the "
                    "File "
                    "menu, click Preferences, then click the Program Tab.\n\nWould you like to edit the secure macro "
                    "anyway?"),
                MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return false;
    } else if (!m_s.dialogs.askSecurePassword()) {
        return false;
    }
    m_viewSecure = true;
    return true;
}

std::optional<size_t> MacroListCommands::sortByColumn(size_t column, std::optional<size_t> selected)
{
    // The selected row is remembered by address so that its new index can be returned after
    // sorting.
    const MacroRow *kept = selected && *selected < m_s.list.size() ? &m_s.list.row(*selected) : nullptr;
    if (column < kColumnCount) {
        // A stable sort on the shown column text keeps rows with equal text in their old order.
        // Hidden secure triggers sort as empty strings.
        m_s.list.stableSort([this, column](const MacroRow &a, const MacroRow &b) {
            return ColumnText(a, column, m_viewSecure) < ColumnText(b, column, m_viewSecure);
        });
    }
    return kept != nullptr ? indexOf(kept) : std::nullopt;
}

std::string MacroListCommands::columnText(size_t row, size_t column) const
{
    return ShownText(ColumnText(m_s.list.row(row), column, m_viewSecure));
}

bool MacroListCommands::anyMacroEnabled() const
{
    for (size_t i = 0; i < m_s.list.size(); ++i) {
        if (IsEnabled(m_s.list.row(i).state))
            return true;
    }
    return false;
}

void MacroListCommands::setAllStates(bool enable)
{
    for (size_t i = 0; i < m_s.list.size(); ++i) {
        MacroRow &row = m_s.list.row(i);
        // Only rows whose enabled state differs are toggled, so every row ends with the state
        // asked for.
        if (IsEnabled(row.state) != enable)
            row.state = macros::ToggledState(row.state);
    }
}

void MacroListCommands::disableOrEnableAll()
{
    // If any macro is enabled, all are disabled; only when none is enabled are all enabled. With
    // three rows and one enabled, all three end disabled.
    const bool disable = anyMacroEnabled();
    setAllStates(!disable);
    // The tray picture changes only while hot keys are armed. Disarming and arming again makes the
    // armed triggers follow the new states.
    if (m_hotKeyMode)
        m_s.window.setTrayPicture(disable ? TrayPicture::AllDisabled : TrayPicture::HotKeysOn);
    leaveHotKeyMode();
    enterHotKeyMode();
}

void MacroListCommands::activateHotKeysAndHide()
{
    m_s.window.hideWindow();
    // When every macro is disabled, all are enabled first, so activating hot keys always has
    // something to arm.
    if (!anyMacroEnabled())
        disableOrEnableAll();
    m_s.window.setTrayPicture(TrayPicture::HotKeysOn);
    enterHotKeyMode();
}

void MacroListCommands::enterHotKeyMode()
{
    // Both mode changes do nothing when the mode already matches, so they can be called freely
    // around other commands.
    if (m_hotKeyMode)
        return;
    m_s.triggers.ArmTriggers();
    m_hotKeyMode = true;
}

void MacroListCommands::leaveHotKeyMode()
{
    if (!m_hotKeyMode)
        return;
    m_s.triggers.DisarmTriggers();
    m_hotKeyMode = false;
}

void MacroListCommands::saveAtShutDown()
{
    // Shutdown saves with events released; replacing the list saves without releasing them.
    saveAsExitDoes(true);
}

void MacroListCommands::saveBeforeReplacing()
{
    saveAsExitDoes(false);
}

void MacroListCommands::saveAsExitDoes(bool releaseEvents)
{
    if (m_closeAfterRun)
        return;
    // An empty Untitled list is dropped without a word. A non-empty one prompts for a name, and
    // cancelling that leaves it unsaved.
    if (m_s.list.fileName() == macros::kUntitledName) {
        if (m_s.list.empty())
            return;
        m_s.boxes.show(platform::kProductName,
            platform::Translate("model", "Please supply a filename to save your macros to."), MessageIcon::None,
            MessageButtons::Ok);
        const std::optional<std::string> chosen = m_s.dialogs.chooseFileToSaveAs();
        if (!chosen)
            return;
        m_s.list.setFileName(*chosen);
    }
    // A new list under a name given at start-up: the file is made only once there is
    // something to keep in it, so that a mistyped name leaves nothing behind.
    std::error_code error;
    if (m_s.list.empty() &&
        !std::filesystem::exists(macros::ResolveMacroFilePath(m_s.list.fileName(), m_s.sampleFolder), error))
        return;
    (void)saveTo(releaseEvents);
}

std::string MacroListCommands::windowTitle() const
{
    std::string_view name = m_s.list.fileName();
    // The title keeps the base name without its last extension: "/home/u/Work macros.tvx" gives
    // "Work macros - Tavrik".
    if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    // "Untitled" stands for no file at all; only the title shows it in the user's language.
    std::string title =
        m_s.list.fileName() == macros::kUntitledName ? platform::Translate("model", "Untitled") : std::string(name);
    title += " - ";
    title += platform::kProductName;
    return title;
}

std::string MacroListCommands::statusText() const
{
    // A plain name as the count: lupdate does not see a text with forms behind a cast.
    const auto count = static_cast<int>(m_s.list.size());
    // %n takes the plural form that fits the count.
    return platform::Translate("model", "You have %n macros", nullptr, count);
}

std::string MacroListCommands::readyText(size_t row) const
{
    // Whole sentences for the translators: how the macro is used, ready and disabled.
    struct ReadyTexts {
        const char *ready;
        const char *disabled;
    };
    static constexpr ReadyTexts kUntriggered = {
        TAVRIK_TRANSLATABLE("model", "The macro is ready: press Activate Hot Keys & Hide to use it."),
        TAVRIK_TRANSLATABLE(
            "model", "The macro is disabled: enable it, then press Activate Hot Keys & Hide to use it.")};
    static constexpr ReadyTexts kTypeAMacro = {
        TAVRIK_TRANSLATABLE(
            "model", "Type-A-Macro \"%1\" is ready: press Activate Hot Keys & Hide, then type \"%1\" to use it."),
        TAVRIK_TRANSLATABLE("model",
            "Type-A-Macro \"%1\" is disabled: enable it, then press Activate Hot Keys & Hide, then type \"%1\" to use "
            "it.")};
    static constexpr ReadyTexts kWaitForWindow = {
        TAVRIK_TRANSLATABLE("model",
            "The macro for the window \"%1\" is ready: press Activate Hot Keys & Hide, and it runs when that window "
            "appears."),
        TAVRIK_TRANSLATABLE("model",
            "The macro for the window \"%1\" is disabled: enable it, then press Activate Hot Keys & Hide, and it runs "
            "when that window appears.")};
    static constexpr ReadyTexts kHotKey = {
        TAVRIK_TRANSLATABLE("model", "%1 is ready: press Activate Hot Keys & Hide to use it."),
        TAVRIK_TRANSLATABLE("model", "%1 is disabled: enable it, then press Activate Hot Keys & Hide to use it.")};
    static constexpr ReadyTexts kHotKeyInWindow = {
        TAVRIK_TRANSLATABLE(
            "model", "%1 is ready: press Activate Hot Keys & Hide to use it in a window whose title holds \"%2\"."),
        TAVRIK_TRANSLATABLE("model",
            "%1 is disabled: enable it, then press Activate Hot Keys & Hide to use it in a window whose title holds "
            "\"%2\".")};

    const MacroRow &macro = m_s.list.row(row);
    // A secure macro's trigger stays as hidden here as in the list.
    const std::string trigger = ShownText(ColumnText(macro, 0, m_viewSecure));
    const macros::EventList *events = macro.record->eventList.get();
    const std::string window = events != nullptr ? ShownText(events->windowFilter) : std::string();
    const ReadyTexts *texts = &kHotKey;
    // The first match wins, in this order: no visible trigger, Type-A-Macro, wait for window, hot
    // key limited to a window, and otherwise a plain hot key.
    if (trigger.empty())
        texts = &kUntriggered;
    else if (macro.record->triggerType == macros::TriggerType::TypeAMacro)
        texts = &kTypeAMacro;
    else if (macro.record->triggerType == macros::TriggerType::WaitForWindow)
        texts = &kWaitForWindow;
    else if (!window.empty())
        texts = &kHotKeyInWindow;
    const char *text = macros::IsDisabled(macro.state) ? texts->disabled : texts->ready;
    // Both the trigger and the window are always passed; texts without %2 leave the window unused.
    return platform::FillIn(platform::Translate("model", text), {trigger, window});
}

} // namespace tavrik::model
