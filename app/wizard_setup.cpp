/*
 * Builds the full program's Macro Wizard inside the constructor, in dependency order. First comes
 * the recording service over the playback setup's journal hooks and engine. Then the wizard's
 * services are drawn from the document and the window, and the macro editor's environment is made
 * for the wizard to open through a callback. Last, the wizard is built and handed to the window.
 * The engine gets two callbacks into the recorder, and the destructor empties them again. Every
 * part lives in Parts behind one pointer, so the header includes none of them.
 */
#include "wizard_setup.h"

#include "playback_setup.h"

#include "editor/date_time_formats.h"
#include "editor/gui/edit_macro_dlg.h"
#include "engine/playback_engine.h"
#include "mainwnd/tavrik_dlg.h"
#include "model/tavrik_document.h"
#include "platform/us_key_names.h"
#include "widgets/qt_message_boxes.h"
#include "wizard/macro_wizard.h"
#include "wizard/recording_service.h"

#include <cstdlib>
#include <ctime>

namespace tavrik::app {

// Members are destroyed in reverse order, so the recorder, which the wizard and the editor refer
// to, goes after both of them.
struct WizardSetup::Parts {
    widgets::QtMessageBoxes suppressible;
    std::unique_ptr<wizard::RecordingService> recorder;
    std::unique_ptr<wizard::MacroWizard> wizard;
    // Not owned; it belongs to the playback setup.
    engine::PlaybackEngine *engine = nullptr;
    std::unique_ptr<editor::gui::DialogServices> editorDialogs;
    std::unique_ptr<editor::gui::EditorEnvironment> editor;
};

WizardSetup::WizardSetup(model::TavrikDocument &document, mainwnd::CTavrikDlg &window, PlaybackSetup &playback)
    : m_parts(std::make_unique<Parts>())
{
    Parts &p = *m_parts;
    // The playback setup, the window and the document are captured by reference below, so all
    // three must outlive this object.
    p.engine = &playback.engine();
    const platform::KeyNames &keys = platform::UsEnglishKeyNames();
    // The stop hot key is read from the settings on each call, so a changed key applies to the
    // next recording.
    p.recorder = std::make_unique<wizard::RecordingService>(wizard::RecordingService::Services{playback.journalHooks(),
        window.boxes(), keys, &playback.engine().messageSink(), [&playback](bool on) { playback.setTypedKeys(on); },
        [&window](bool hide) { window.hideForRecording(hide); }, [&document] { return document.settings().stopHotKey; },
        100});
    // An unset PATH is passed as an empty text.
    const char *path = std::getenv("PATH");
    wizard::WizardServices services{document.list(), document.settings(), window.boxes(), p.suppressible,
        document.profile(), *p.recorder, playback.windows(), playback.launcher(), keys,
        [&document] { return document.commands().viewingSecureMacros(); }, path != nullptr ? path : "", {}};
    // Asks the document's triggers on each check, so the answer follows the current hot keys.
    services.hotKeyRefusal = [&document](const std::string &text) { return document.triggers().hotKeyRefusal(text); };
    // The record page's Create/Edit opens the macro editor, which records through the same recorder.
    p.editorDialogs = std::make_unique<editor::gui::DialogServices>(
        editor::gui::DialogServices{window.boxes(), editor::gui::ChooseFileToOpen});
    // The editor gets the same recorder, and it takes the local time afresh on each call.
    p.editor = std::make_unique<editor::gui::EditorEnvironment>(
        editor::gui::EditorEnvironment{keys, *p.editorDialogs, document.settings(), document.list(), p.recorder.get(),
            [] { return editor::LocalTime(std::time(nullptr)); }, document.programFolder()});
    services.openEditor = [environment = p.editor.get()](
                              QWidget *owner, macros::EventList &events, bool keyboard, bool mouse, std::string &text) {
        return editor::gui::OpenMacroEditor(*environment, owner, events, keyboard, mouse, text);
    };
    p.wizard = std::make_unique<wizard::MacroWizard>(std::move(services));
    wizard::RecordingService *recorder = p.recorder.get();
    // The raw recorder pointer is valid while these callbacks are set, because the destructor
    // clears them before Parts is destroyed.
    p.engine->setRecordingStop([recorder] { return recorder->stopByHotKey(); });
    p.engine->setRecordingInterrupted([recorder] { return recorder->interrupted(); });
    // Done last, once the wizard is fully built.
    window.attachWizard(*p.wizard);
}

WizardSetup::~WizardSetup()
{
    // The destructor body runs before m_parts is freed, so the engine drops these callbacks while
    // the recorder still exists.
    m_parts->engine->setRecordingStop({});
    m_parts->engine->setRecordingInterrupted({});
}

} // namespace tavrik::app
