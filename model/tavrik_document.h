// The document of the program: the open macro list, the settings, the command line the
// program was started with, and the list commands over them. The application creates it
// first; the main window, the engine and the wizard and preference windows take references.
#pragma once

#include "engine/trigger_control.h"
#include "list_commands.h"
#include "macros/macro_file.h"
#include "macros/macro_list.h"
#include "model/command_line.h"
#include "model/document_holds.h"
#include "model/settings.h"
#include "platform/activity_log.h"
#include "platform/message_boxes.h"
#include "platform/password_protector.h"
#include "platform/posix/single_instance.h"
#include "platform/settings_backend.h"
#include "schedule/scheduler.h"

#include <cassert>
#include <memory>
#include <optional>
#include <string>

namespace tavrik::model {

struct DocumentServices {
    platform::SettingsBackend &preferences;
    platform::SettingsBackend &profile; // the "Settings" section of the do-not-show-again keys
    platform::PasswordProtector &protector;
    platform::posix::SingleInstance &instance;
    CommandLine commandLine;
    std::string programFolder;
    std::string programPath;
    // Where the loads and saves are logged; nowhere when null.
    platform::ActivityLog *log = nullptr;
};

// What became of a file handed over by a second instance.
enum class HandOverOutcome {
    None, // nothing was waiting
    Held, // the document is busy: it waits until nothing holds the list
    AlreadyOpen, // the file is the open one: nothing reloaded, the window only comes forward
    Opened, // the file replaced the open list
    Ignored, // not a macro file (or unreadable): the open list stays
};

// How a full start went at the single-instance lock.
struct InstanceStart {
    enum class Outcome {
        First, // this is the one full instance: it goes on
        HandedOver, // another one runs and has the file: this one ends
        Refused, // the lock cannot be had: this one ends, saying why
    };
    Outcome outcome = Outcome::First;
    std::string message; // when Refused, the error box's message and its detail
    std::string detail;
};

// What the user is told when the file named to start with does not exist yet.
std::string NewListText(std::string_view path);

class TavrikDocument {
public:
    explicit TavrikDocument(DocumentServices services);
    ~TavrikDocument();
    TavrikDocument(const TavrikDocument &) = delete;
    TavrikDocument &operator=(const TavrikDocument &) = delete;

    // The list commands ask the user through the window and play through the engine, so
    // they exist once both do. Called once, before the window starts up.
    void bindCommands(engine::TriggerControl &triggers, CommandDialogs &dialogs, WindowActions &window,
        platform::MessageBoxes &boxes);
    [[nodiscard]] bool commandsBound() const { return m_commands != nullptr; }
    MacroListCommands &commands();
    engine::TriggerControl &triggers();

    // The folder where "Sample Macros.tvx" is the user's own copy, made on first use from
    // the one in the program folder (which the program only ever reads). Until it is set
    // the name stands for the program folder's file. Set before the commands are bound.
    void setSampleFolder(std::string folder)
    {
        assert(m_commands == nullptr);
        m_sampleFolder = std::move(folder);
    }
    [[nodiscard]] const std::string &sampleFolder() const
    {
        return m_sampleFolder.empty() ? m_s.programFolder : m_sampleFolder;
    }
    // Copies the program folder's samples into the sample folder when the user has no
    // copy yet. False when there is still no copy to open.
    bool prepareSampleCopy() const;

    // The single-instance check of a full start, before anything is read or loaded. When
    // another instance runs, `fileName` (absolute; empty when none was named, so that the
    // running window only comes forward) is handed over to it.
    InstanceStart startInstance(const std::string &fileName);

    // The start-up load of `fileName` (the last file or the command line's). A file that
    // cannot be read as macros leaves an empty "Untitled" list, so that nothing is ever
    // saved over it. Needs the commands bound (their message boxes show the errors). Such a
    // file is reported, which file and why, except in a run of one macro and for a list
    // remembered as "Untitled". A load the user cancels through `progress` leaves the same
    // empty "Untitled" list and is not reported.
    // A file named on the command line (`named`) that does not exist, in a folder that does,
    // is a new list of that name instead: the list starts empty under that name, nothing
    // is reported as an error, and startUpNotice() says what happened.
    macros::LoadResult openAtStartUp(
        const std::string &fileName, macros::LoadProgress *progress = nullptr, bool named = false);
    // What the start-up has to tell without a box (a new list for a missing file); empty
    // when nothing.
    [[nodiscard]] const std::string &startUpNotice() const { return m_startUpNotice; }
    [[nodiscard]] platform::ActivityLog &log() { return m_s.log != nullptr ? *m_s.log : m_noLog; }

    // While a hold is alive nothing may replace the list: the wizard, the preferences, a
    // recording, the main window's menus and dialogs, and every dialog and message of the
    // list commands take one (model/document_holds.h).
    [[nodiscard]] DocumentHold hold() { return m_holds.hold(); }
    // Where boxes that hold the list while they are up (HeldMessageBoxes) take their holds.
    DocumentHolds &holds() { return m_holds; }
    // A hold is alive or a macro is playing. The engine lies below the document, so a
    // playback takes no hold: the document asks the engine instead.
    [[nodiscard]] bool busy() const;

    // A second instance handed `fileName` over: kept (the latest wins) until it is applied.
    void receiveHandOver(std::string fileName) { m_pendingHandOver = std::move(fileName); }
    [[nodiscard]] bool handOverPending() const { return m_pendingHandOver.has_value(); }
    // Applies the waiting hand-over unless the document is busy. Before another file takes
    // the list's place, the open list is written as Exit writes it.
    HandOverOutcome applyHandOver();

    // A program started to run one macro: it never saves the list or the settings.
    [[nodiscard]] bool runsOneMacro() const { return m_s.commandLine.runTrigger.has_value(); }

    macros::MacroList &list() { return m_list; }
    const macros::MacroList &list() const { return m_list; }
    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }

    // Reads every setting (first run: written from the initial values with `window` as the
    // main window's rectangle). True on a first run.
    bool readSettings(const WindowRect &window);
    // Writes every setting back, the last file name and `window` included. Writes nothing
    // in a program that runs one macro. When a password could not be protected the user is
    // told, once per run, through the commands' message boxes.
    WriteReport writeSettings(const WindowRect &window);

    [[nodiscard]] const CommandLine &commandLine() const { return m_s.commandLine; }
    [[nodiscard]] const std::string &programFolder() const { return m_s.programFolder; }
    [[nodiscard]] const std::string &programPath() const { return m_s.programPath; }
    platform::SettingsBackend &preferences() { return m_s.preferences; }
    platform::SettingsBackend &profile() { return m_s.profile; }
    platform::PasswordProtector &protector() { return m_s.protector; }
    platform::posix::SingleInstance &instance() { return m_s.instance; }
    // The scheduler of macro tasks; null when none can be reached.
    schedule::Scheduler *scheduler() { return m_scheduler; }
    void setScheduler(schedule::Scheduler *scheduler);

private:
    DocumentServices m_s;
    macros::MacroList m_list;
    Settings m_settings;
    engine::TriggerControl *m_triggers = nullptr;
    schedule::Scheduler *m_scheduler = nullptr;
    platform::MessageBoxes *m_boxes = nullptr;
    // The commands ask through these, so that each of their dialogs holds the list.
    std::unique_ptr<CommandDialogs> m_heldDialogs;
    std::unique_ptr<platform::MessageBoxes> m_heldBoxes;
    std::unique_ptr<MacroListCommands> m_commands;
    DocumentHolds m_holds;
    std::string m_sampleFolder;
    std::optional<std::string> m_pendingHandOver;
    bool m_toldPasswordsKept = false;
    std::string m_startUpNotice;
    platform::NoActivityLog m_noLog;
};

} // namespace tavrik::model
