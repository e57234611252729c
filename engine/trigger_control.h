// Hot-key mode as the main window sees it: while the window is hidden the macros'
// triggers are armed, while it is shown they are not. The playback engine implements it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tavrik::engine {

class TriggerControl {
public:
    virtual ~TriggerControl() = default;
    // Registers the hot keys of the enabled hot-key macros and the activation hot key,
    // starts the window-trigger timer and arms Type-A-Macro.
    virtual void ArmTriggers() = 0;
    // Releases everything ArmTriggers registered.
    virtual void DisarmTriggers() = 0;
    // Plays the macro of `row` as if its trigger had fired.
    virtual void PlayRow(size_t row) = 0;
    // A macro is being played (or waits for its program, or shows its menu): the rows it
    // reads must stay where they are until it ends.
    [[nodiscard]] virtual bool RunInProgress() const { return false; }
    // The program ends: a playback in progress stops and nothing reads the macros any
    // more once this returns.
    virtual void ShutDown() { }
    // The preferences changed the fixed hot keys: the stop and enable/disable hot keys are
    // registered anew, and the activation hot key too while the triggers are armed.
    virtual void ReregisterFixedHotKeys() { }
    // Why a macro cannot have the hot key `text` whatever the other macros do, as the
    // message that tells it: the program keeps the key for itself (activation, stop,
    // enable/disable), or the desktop refuses it (no such key on the keyboard, another
    // program holds it). Nothing when the key can be had.
    [[nodiscard]] virtual std::optional<std::string> hotKeyRefusal(const std::string & /*text*/)
    {
        return std::nullopt;
    }
};

} // namespace tavrik::engine
