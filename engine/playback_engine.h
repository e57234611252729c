// The playback engine and the trigger dispatcher of the main window: run requests, the
// choice among rows with one trigger, the activate-or-launch step, the expansion of
// Datetime, Include and CallMacro events, the passes and their repeats, the special
// events that need the program, stop, and arming and matching the triggers.
//
// Plain logic over the platform interfaces and the EngineHost. Every entry point runs on
// the main window's thread; the hook libraries reach it only through EngineHost::post.
#pragma once

#include "engine_host.h"
#include "trigger_control.h"
#include "trigger_matching.h"

#include "macros/macro_list.h"
#include "platform/hook_libraries.h"
#include "platform/hot_keys.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"
#include "platform/window_services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrik::engine {

class PlaybackEngine final : public TriggerControl {
public:
    struct Services {
        macros::MacroList &list;
        platform::JournalHooks &hooks;
        platform::HotKeys &hotKeys;
        platform::WindowServices &windows;
        platform::ProgramLauncher &launcher;
        platform::MessageBoxes &boxes;
        const platform::KeyNames &keys;
        EngineHost &host;
        SessionControl &session;
        // The folder the Include files' relative names are read from (empty: current).
        std::string includeFolder;
    };

    explicit PlaybackEngine(Services services);
    ~PlaybackEngine() override;
    PlaybackEngine(const PlaybackEngine &) = delete;
    PlaybackEngine &operator=(const PlaybackEngine &) = delete;

    // TriggerControl
    void ArmTriggers() override;
    void DisarmTriggers() override;
    void PlayRow(size_t row) override;
    void ShutDown() override;

    // One message of the main window's queue (EngineMessage numbers).
    void handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
    // One tick of the window-trigger timer.
    void windowTick();

    // The stop and enable/disable hot keys, from start-up to exit; again after the
    // preferences changed them.
    void registerFixedHotKeys();
    void unregisterFixedHotKeys();
    // While a recording runs the stop hot key ends it instead; returns true when it did.
    void setRecordingStop(std::function<bool()> stopRecording) { m_stopRecording = std::move(stopRecording); }
    // The journal hook was cancelled while no macro plays: a recording lost its input.
    void setRecordingInterrupted(std::function<bool()> interrupted) { m_recordingInterrupted = std::move(interrupted); }

    // The sink the hook libraries post to: it queues to the host.
    [[nodiscard]] const TkMessageSink &messageSink() const { return m_sink; }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool triggersArmed() const { return m_triggersArmed; }
    [[nodiscard]] bool typedKeysArmed() const { return m_typedKeysArmed; }
    [[nodiscard]] unsigned runCounter() const { return m_runCounter; }
    [[nodiscard]] size_t currentRow() const { return m_current; }
    TypedKeyMatcher &typedKeys() { return m_typedKeys; }

private:
    void dispatch(int id);
    void runRequest(size_t row);
    std::optional<size_t> chooseByWindowFilter(size_t row);
    void playMacro(std::optional<size_t> start);
    void startPass(std::optional<size_t> start);
    void expandMacro(macros::EventList &list);
    size_t expandDatetime(macros::EventList &list, size_t at);
    size_t expandInclude(macros::EventList &list, size_t at);
    size_t expandCallMacro(macros::EventList &list, size_t at);
    size_t insertText(macros::EventList &list, size_t at, std::string_view text);
    void insertPrefix(macros::EventList &list, const macros::MacroRecord &record);
    void restoreList();
    void playbackEvent(uint32_t code, size_t index);
    void endOfPass(bool wasPlaying);
    bool repeatWanted();
    void finishRun();
    void cancelRun(platform::WindowId foreground);
    void resumeAfter(size_t index, platform::WindowId foreground);
    void pauseEvent(size_t index);
    void enterDataEvent(size_t index);
    void rebootEvent(size_t index);
    void emailEvent(size_t index);
    void stop();
    void journalCancelled();
    void showMenuMacro(const macros::MenuMacro &menu);
    void registerTriggerHotKey(const std::string &text, int id);
    void updateRepeatText();
    [[nodiscard]] macros::EventList *currentEvents();
    [[nodiscard]] bool runInProgress() const;
    [[nodiscard]] macros::MacroRecord *currentRecord();

    Services m_s;
    TkMessageSink m_sink;

    bool m_playing = false;
    unsigned m_runCounter = 0;
    int64_t m_startTime = 0;
    int64_t m_repeatSpan = 0;
    size_t m_current = 0;
    // The event list of the run; its row is m_current.
    macros::EventList *m_runList = nullptr;
    // How many events the current pass put at the head (0 while the list is as stored).
    // The stored events of the playing list, in order, while a pass has it expanded.
    std::vector<const tagEVENTMSG *> m_stored;
    bool m_expanded = false;
    // The view the hook library reads until its end notification.
    TkEventList m_view{};
    // A fresh pass waiting its activate delay; the number tells stale waits apart.
    bool m_waiting = false;
    unsigned m_waitNumber = 0;

    bool m_shutDown = false;
    bool m_triggersArmed = false;
    bool m_typedKeysArmed = false;
    size_t m_registeredRows = 0;
    TypedKeyMatcher m_typedKeys;
    WindowTriggerWatcher m_windowTriggers;
    std::function<bool()> m_stopRecording;
    std::function<bool()> m_recordingInterrupted;
};

struct RepeatLine {
    std::string text;
    bool resetBar = false;
};

// The progress window's repeat line at a pass start, or nothing when it stays as it is.
std::optional<RepeatLine> RepeatText(int32_t repeatType, unsigned runCounter, int32_t repeatCount, int64_t secondsLeft);

} // namespace tavrik::engine
