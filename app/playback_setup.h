// The playback engine of the full program over the real platform: the hook libraries of
// the program folder, the X11 window services and hot keys, the desktop launcher and the
// Qt host, joined to the main window.
#pragma once

#include "engine/trigger_control.h"

#include <memory>
#include <string>

namespace tavrik::mainwnd {
class CTavrikDlg;
}

namespace tavrik::app {

// Stands for the engine while the main window is built before it.
class DeferredTriggers final : public engine::TriggerControl {
public:
    void setTarget(engine::TriggerControl *target) { m_target = target; }
    void ArmTriggers() override;
    void DisarmTriggers() override;
    void PlayRow(size_t row) override;
    void ShutDown() override;

private:
    engine::TriggerControl *m_target = nullptr;
};

class PlaybackSetup {
public:
    // Points `triggers` at the engine for as long as this object lives.
    PlaybackSetup(mainwnd::CTavrikDlg &window, DeferredTriggers &triggers, const std::string &programFolder,
        const std::string &programPath);
    ~PlaybackSetup();
    PlaybackSetup(const PlaybackSetup &) = delete;
    PlaybackSetup &operator=(const PlaybackSetup &) = delete;

    // After the macro file is loaded: the stop and enable/disable hot keys, and (unless
    // the program runs one macro) the keyboard hook for Type-A-Macro.
    void start(bool commandLineRun);

private:
    struct Parts;
    DeferredTriggers &m_triggers;
    std::unique_ptr<Parts> m_parts;
};

} // namespace tavrik::app
