// The playback engine of the full program over the real platform: the hook libraries of
// the program folder or the kernel's input devices (tavrik-inputd), the window services
// and hot keys of the input back end, the desktop launcher and the Qt host, joined to the
// main window.
#pragma once

#include "app/input_backend.h"
#include "engine/trigger_control.h"
#include "platform/hook_libraries.h"

#include <memory>
#include <string>

namespace tavrik::mainwnd {
class CTavrikDlg;
}
namespace tavrik::model {
class TavrikDocument;
}
namespace tavrik::engine {
class PlaybackEngine;
}
namespace tavrik::platform {
class ActivityLog;
class JournalHooks;
class MessageBoxes;
class ProgramLauncher;
class WindowServices;
} // namespace tavrik::platform

namespace tavrik::app {

class PlaybackSetup {
public:
    // The engine logs to `log`, its boxes too.
    PlaybackSetup(model::TavrikDocument &document, mainwnd::CTavrikDlg &window, const std::string &programFolder,
        const std::string &programPath, platform::ActivityLog &log, InputBackend backend);
    ~PlaybackSetup();
    PlaybackSetup(const PlaybackSetup &) = delete;
    PlaybackSetup &operator=(const PlaybackSetup &) = delete;

    // After the macro file is loaded: the stop and enable/disable hot keys, and (unless
    // the program runs one macro) the keyboard hook for Type-A-Macro.
    void start(bool commandLineRun);

    // The engine, as the list commands and the window start and stop playback.
    engine::TriggerControl &triggers();
    // The parts a recording and the wizard's try-outs use.
    engine::PlaybackEngine &engine();
    platform::JournalHooks &journalHooks();
    platform::WindowServices &windows();
    platform::ProgramLauncher &launcher();
    platform::MessageBoxes &boxes();
    // Typed-key reporting for Type-A-Macro, off while a recording runs.
    void setTypedKeys(bool on);

private:
    // Recording, typed keys and hot keys (and playback where the compositor has no virtual
    // keyboard) through tavrik-inputd; as without it when the helper refuses.
    void openKernelInput(mainwnd::CTavrikDlg &window, platform::ActivityLog &log, InputBackend backend);

    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace tavrik::app
