// The Macro Wizard: its pages, created once and kept for the program's life, the values
// they share, and the runs of the sheet for a new macro (Add) and for an existing one
// (Edit). The pages read each other's values through this object.
#pragma once

#include "wizard_outcome.h"
#include "wizard_sheet.h"

#include "macros/macro_list.h"
#include "model/hot_key_choice.h"
#include "model/macro_recording.h"
#include "model/settings.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"
#include "platform/settings_backend.h"
#include "platform/suppressible_message.h"
#include "platform/window_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace tavrik::wizard {

class CCreateMacroPage;
class CTriggerPage;
class CHotKeyPage;
class CTypeAMacroPage;
class CWait4WindowPage;
class CDescPage;
class CMacroPage;
class CCmdListPage;
class CCreateMenuPage;
class CActivatePage;

// The pages in the order of a new-macro sheet.
enum class PageKind { Type, Trigger, Menu, TypeAMacro, Window, HotKey, Activate, ProgramList, Record, Description };

struct WizardServices {
    macros::MacroList &list;
    model::Settings &settings;
    platform::MessageBoxes &boxes;
    platform::DoNotShowAgainBox &suppressible;
    platform::SettingsBackend &profile;
    model::MacroRecorder &recorder;
    platform::WindowServices &windows;
    platform::ProgramLauncher &launcher;
    // Names the keys pressed in the hot key field.
    const platform::KeyNames &keys;
    // Whether secure macros show their triggers (the "View Secure Macros" option).
    std::function<bool()> viewingSecureMacros = [] { return false; };
    // The folders searched for a program typed without one (the PATH).
    std::string searchPath;
    // Opens the macro editor on the working events with the two record flags; true on OK,
    // with the editor's text in `text`. Unset while the program has no editor: the record
    // page's Create/Edit button then stays disabled.
    std::function<bool(QWidget *owner, macros::EventList &events, bool keyboard, bool mouse, std::string &text)>
        openEditor;
    // How long the activate page's try-out waits for the launched program's window.
    int readyTimeoutMilliseconds = 10000;
    int settleMilliseconds = 500;
    // Keys no macro can have (the program's own, keys the desktop refuses): the hot key
    // page neither suggests nor accepts them.
    model::HotKeyRefusal hotKeyRefusal = {};
};

class MacroWizard {
public:
    explicit MacroWizard(WizardServices services);
    ~MacroWizard();
    MacroWizard(const MacroWizard &) = delete;
    MacroWizard &operator=(const MacroWizard &) = delete;

    // A new sheet for Add: the page values reset, the record page on the recording
    // defaults, the ten pages in their order. The caller runs it.
    std::unique_ptr<WizardSheet> prepareAdd(QWidget *owner);
    // A new sheet for editing `row`: the pages loaded from it, only its own pages added.
    std::unique_ptr<WizardSheet> prepareEdit(QWidget *owner, const macros::MacroRow &row);
    // The page values as the main window turns them into a macro, after Finish.
    [[nodiscard]] WizardOutcome outcome();

    // Runs the wizard: nothing when it was cancelled.
    std::optional<WizardOutcome> runAdd(QWidget *owner);
    std::optional<WizardOutcome> runEdit(QWidget *owner, const macros::MacroRow &row);

    // Shared values.
    [[nodiscard]] WizardMode mode() const { return m_mode; }
    [[nodiscard]] const std::string &typeName() const { return m_typeName; }
    void setTypeName(std::string name) { m_typeName = std::move(name); }
    [[nodiscard]] int defaultMacroType() const { return m_s.settings.defaultMacroType; }
    // The sheet of the run in progress, or null.
    [[nodiscard]] WizardSheet *sheet() const { return m_sheet; }

    // The page of the macro's trigger, by the trigger page's choice; null for no trigger.
    [[nodiscard]] WizardPage *triggerPageOfMacro() const;
    // The page for the macro's type after its trigger page.
    [[nodiscard]] Step typePageOfMacro() const;
    // Whether the activate page holds a window title or a program.
    [[nodiscard]] bool activateHoldsTarget() const;
    // Next from a trigger page: the type page of the macro (or next in order in edit mode).
    [[nodiscard]] Step afterTriggerPage() const { return typePageOfMacro(); }

    WizardServices &services() { return m_s; }
    [[nodiscard]] WizardPage *page(PageKind kind) const;

    CCreateMacroPage &typePage() { return *m_type; }
    CTriggerPage &triggerPage() { return *m_trigger; }
    CHotKeyPage &hotKeyPage() { return *m_hotKey; }
    CTypeAMacroPage &typeAMacroPage() { return *m_typeAMacro; }
    CWait4WindowPage &windowPage() { return *m_window; }
    CDescPage &descriptionPage() { return *m_description; }
    CMacroPage &recordPage() { return *m_record; }
    CCmdListPage &programListPage() { return *m_programs; }
    CCreateMenuPage &menuPage() { return *m_menu; }
    CActivatePage &activatePage() { return *m_activate; }

private:
    std::optional<WizardOutcome> runSheet(std::unique_ptr<WizardSheet> sheet);

    WizardServices m_s;
    WizardMode m_mode = WizardMode::NewMacro;
    std::string m_typeName = std::string(kMacroType);
    WizardSheet *m_sheet = nullptr;
    std::unique_ptr<CCreateMacroPage> m_type;
    std::unique_ptr<CTriggerPage> m_trigger;
    std::unique_ptr<CHotKeyPage> m_hotKey;
    std::unique_ptr<CTypeAMacroPage> m_typeAMacro;
    std::unique_ptr<CWait4WindowPage> m_window;
    std::unique_ptr<CDescPage> m_description;
    std::unique_ptr<CMacroPage> m_record;
    std::unique_ptr<CCmdListPage> m_programs;
    std::unique_ptr<CCreateMenuPage> m_menu;
    std::unique_ptr<CActivatePage> m_activate;
};

} // namespace tavrik::wizard
