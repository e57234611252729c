// The macro and file commands of the main window, over the macro list, without any
// widget: the window forwards its buttons and menus here and shows what comes back.
#pragma once

#include "engine/trigger_control.h"
#include "macros/macro_file.h"
#include "macros/macro_list.h"
#include "model/settings.h"
#include "platform/activity_log.h"
#include "platform/message_boxes.h"
#include "platform/translation.h"
#include "schedule/scheduler.h"

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::model {

// The pictures of the tray icon, by their resource numbers.
enum class TrayPicture { HotKeysOn = 144, Shown = 145, AllDisabled = 210 };

// What the commands ask of the user and of the window.
class CommandDialogs {
public:
    virtual ~CommandDialogs() = default;
    // The Password dialog; true once the right password was typed, false on Cancel.
    virtual bool askSecurePassword() = 0;
    // The New Hot Key dialog preset with `preset`; the accepted hot key, or nothing.
    virtual std::optional<std::string> askNewHotKey(std::string_view preset) = 0;
    // File dialogs over "Tavrik Files (*.tvx *.dat)": `title` is "Open" or "Import".
    virtual std::optional<std::string> chooseFileToOpen(std::string_view title) = 0;
    virtual std::optional<std::string> chooseFileToSaveAs() = 0;
    // What shows a long load of `fileName` and lets the user cancel it; null: nothing.
    virtual std::unique_ptr<macros::LoadProgress> loadProgress(std::string_view /*fileName*/) { return nullptr; }
};

class WindowActions {
public:
    virtual ~WindowActions() = default;
    virtual void hideWindow() = 0;
    virtual void setTrayPicture(TrayPicture picture) = 0;
};

inline constexpr size_t kColumnCount = 5;
// In English; shown through platform::Translate("model", heading).
inline constexpr std::array<std::string_view, kColumnCount> kColumnHeadings = {TAVRIK_TRANSLATABLE("model", "Trigger"),
    TAVRIK_TRANSLATABLE("model", "Trigger Type"), TAVRIK_TRANSLATABLE("model", "Description"),
    TAVRIK_TRANSLATABLE("model", "Type"), TAVRIK_TRANSLATABLE("model", "Date")};

// The heading of a column in the user's language.
std::string ColumnHeading(size_t column);

// The text of one of the five columns of a row.
std::string ColumnText(const macros::MacroRow &row, size_t column, bool viewSecure);

// The Date column's text of a day: "%B %d, %Y" with English month names ("May 05, 2026").
std::string DateColumnText(const std::tm &day);
// DateColumnText of today in the local time zone.
std::string TodayText();

class MacroListCommands {
public:
    struct Services {
        macros::MacroList &list;
        model::Settings &settings;
        platform::MessageBoxes &boxes;
        engine::TriggerControl &triggers;
        CommandDialogs &dialogs;
        WindowActions &window;
        // The folder the sample file's name stands for a file in.
        std::string sampleFolder;
        // The Date column's text of today (TodayText).
        std::function<std::string()> today;
        // Where the loads and saves are logged; nowhere when null.
        platform::ActivityLog *log = nullptr;
    };

    explicit MacroListCommands(Services services);

    // Commands on the selected row (nothing selected: their error box). True when the
    // list changed.
    bool deleteMacro(std::optional<size_t> selected);
    bool toggleMacro(std::optional<size_t> selected);
    bool copyMacro(std::optional<size_t> selected);
    bool runMacro(std::optional<size_t> selected);
    // After a macro was edited: its scheduler task follows it (a task that is gone clears
    // the macro's schedule id).
    void followEditInSchedule(size_t row);
    // The scheduler whose tasks follow Edit and Delete (null: none), and the program
    // those tasks run.
    void setScheduler(schedule::Scheduler *scheduler, std::string programPath);

    void newList();
    // Opens a ".tvx" file by name (any other extension is ignored). True when opened; a
    // file that cannot be read as macros leaves the open list and its name as they were.
    bool openByName(const std::string &fileName);
    // Whether `fileName` names the file the open list came from.
    [[nodiscard]] bool isOpenFile(const std::string &fileName) const;
    void open();
    // False when nothing was saved (no name chosen, or the file could not be written;
    // the user was told).
    bool save();
    bool saveAs();
    void importFile();
    // True when the view-secure flag changed.
    bool toggleViewSecureMacros();
    // Sorts by a column; the row the selected macro moved to.
    std::optional<size_t> sortByColumn(size_t column, std::optional<size_t> selected);

    // Hot-key mode and the tray.
    void activateHotKeysAndHide();
    void enterHotKeyMode();
    void leaveHotKeyMode();
    [[nodiscard]] bool inHotKeyMode() const { return m_hotKeyMode; }
    [[nodiscard]] bool anyMacroEnabled() const;
    void disableOrEnableAll();

    // The save at shut-down: names an Untitled non-empty list through Save As first.
    // Nothing is saved while a command-line macro runs.
    void saveAtShutDown();
    // The same save before another file replaces the open list; the events stay.
    void saveBeforeReplacing();

    [[nodiscard]] std::string windowTitle() const;
    [[nodiscard]] std::string statusText() const;
    // What the status line adds after Add or Edit made the macro of `row`: no trigger works
    // while the window is open, so it names the trigger and the button that turns them on.
    [[nodiscard]] std::string readyText(size_t row) const;
    // A column of a row as the list shows it (control characters visible, long texts cut).
    [[nodiscard]] std::string columnText(size_t row, size_t column) const;
    [[nodiscard]] bool viewingSecureMacros() const { return m_viewSecure; }
    void setCloseAfterRun(bool value) { m_closeAfterRun = value; }
    [[nodiscard]] bool closeAfterRun() const { return m_closeAfterRun; }

    macros::MacroList &list() { return m_s.list; }

private:
    bool needsSelection(std::optional<size_t> selected, std::string_view message) const;
    // Where a row is now, found by its identity; nothing once it left the list.
    [[nodiscard]] std::optional<size_t> indexOf(const macros::MacroRow *row) const;
    bool saveTo(bool releaseEvents);
    void logNote(const std::string &text) const;
    void saveAsExitDoes(bool releaseEvents);
    void setAllStates(bool enable);

    Services m_s;
    schedule::Scheduler *m_scheduler = nullptr;
    std::string m_programPath;
    bool m_viewSecure = false;
    bool m_hotKeyMode = false;
    bool m_closeAfterRun = false;
};

} // namespace tavrik::model
