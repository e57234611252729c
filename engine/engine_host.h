// What the playback engine needs from the program around it: the main window's message
// queue and timers, the playback windows and dialogs, and the few window and mail actions
// that belong to other parts. The Qt program implements it; unit tests use a script.
#pragma once

#include "engine_messages.h"

#include "macros/macro_record.h"
#include "platform/message_boxes.h"
#include "playback/special_event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::engine {

// Hot-key ids of the main window besides the row indexes.
namespace FixedHotKey {
inline constexpr int Activation = -1;
inline constexpr int Stop = -2;
inline constexpr int EnableDisable = -3;
} // namespace FixedHotKey

// How a mail dialogue ended.
struct MailOutcome {
    bool sent = false;
    // What the user is told about it; empty when there is nothing to tell.
    std::string failure;
};

// The preferences the engine reads, as they are when it reads them.
struct EngineSettings {
    std::string activationHotKey;
    std::string stopHotKey;
    std::string enableDisableHotKey;
    int32_t progressX = 0;
    int32_t progressY = 0;
};

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Queues a message for the engine's handleMessage on the main window's thread. Safe
    // to call from any thread: the hook libraries post through it.
    virtual void post(EngineMessage message) = 0;
    // Calls `then` once after `milliseconds` on the main window's thread, without
    // blocking it in between.
    virtual void runAfter(int milliseconds, std::function<void()> then) = 0;
    // The window-trigger timer (every 250 ms): each tick calls the engine's windowTick.
    virtual void startWindowTimer() = 0;
    virtual void stopWindowTimer() = 0;
    // Wall-clock seconds.
    [[nodiscard]] virtual int64_t now() = 0;

    [[nodiscard]] virtual EngineSettings settings() = 0;
    // True when the program was started to run one macro and ends after it.
    [[nodiscard]] virtual bool closeAfterRun() = 0;
    // Ends the program as File Exit does.
    virtual void closeMainWindow() = 0;
    // Shows the main window normally and in front.
    virtual void showMainWindow() = 0;
    // The enable/disable-all command of the main window (states and tray picture).
    virtual void toggleAllMacros() = 0;

    // The progress window: open at (x, y) without taking the focus, then filled.
    [[nodiscard]] virtual bool progressOpen() = 0;
    virtual void openProgress(int32_t x, int32_t y) = 0;
    virtual void setProgressRepeatText(const std::string &text, bool resetBar) = 0;
    virtual void setProgressPercent(int percent) = 0;
    virtual void setProgressMouse(const std::string &text) = 0;
    virtual void closeProgress() = 0;

    // The pause window at (x, y); true for Continue, false for Cancel.
    virtual bool showPause(int32_t x, int32_t y, const std::string &message) = 0;
    // The data dialog; the typed text, or nothing for Cancel.
    virtual std::optional<std::string> askEnterData(const std::string &label) = 0;
    // The popup of a menu macro centred on the screen; the chosen line, or nothing.
    virtual std::optional<size_t> showMenu(const macros::MenuMacro &menu) = 0;
    // Starts sending one Email event's four fields with the mail settings, away from the
    // main window's thread; the main window stays responsive meanwhile. When it has ended
    // (sent, failed, timed out or cancelled) the host posts MailDone with `number`, and
    // takeMailOutcome(number) gives how it ended.
    virtual void startEmail(const std::array<std::string, 4> &fields, unsigned number) = 0;
    // Ends the dialogue in progress early; its MailDone still comes.
    virtual void cancelEmail() = 0;
    [[nodiscard]] virtual MailOutcome takeMailOutcome(unsigned number) = 0;
    // The email list window, modal.
    virtual void showEmailList() = 0;

    // A message box owned by the main window; the engine words it, the host shows it.
    virtual void showNotice(std::string_view caption, std::string_view text, platform::MessageIcon icon) = 0;
    // Tells the user something without taking the focus from the window in front, which
    // a macro may be about to play into: no box.
    virtual void tellWithoutFocus(const std::string &text) = 0;
};

// Ending the desktop session for a Reboot event.
using playback::SessionEnd;

class SessionControl {
public:
    virtual ~SessionControl() = default;
    // Leaves an entry that runs `arguments` with this program once at the next logon.
    // False when it could not be written.
    virtual bool writeRunOnce(const std::string &arguments) = 0;
    // Asks the system to end the session; the system's reason when it refuses, nothing
    // when it accepted.
    virtual std::optional<std::string> endSession(SessionEnd how) = 0;
};

} // namespace tavrik::engine
