// The document of the program: the open macro list, the settings, the command line the
// program was started with, and the list commands over them. The application creates it
// first; the main window, the engine and the wizard and preference windows take references.
#pragma once

#include "engine/trigger_control.h"
#include "list_commands.h"
#include "macros/macro_list.h"
#include "model/command_line.h"
#include "model/settings.h"
#include "platform/message_boxes.h"
#include "platform/password_protector.h"
#include "platform/posix/single_instance.h"
#include "platform/settings_backend.h"
#include "schedule/scheduler.h"

#include <memory>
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
};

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

    macros::MacroList &list() { return m_list; }
    const macros::MacroList &list() const { return m_list; }
    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }

    // Reads every setting (first run: written from the initial values with `window` as the
    // main window's rectangle). True on a first run.
    bool readSettings(const WindowRect &window);
    // Writes every setting back, the last file name and `window` included.
    bool writeSettings(const WindowRect &window);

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
    std::unique_ptr<MacroListCommands> m_commands;
};

} // namespace tavrik::model
