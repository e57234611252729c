// The playback engine and the trigger dispatcher of the main window: run requests, the
// choice among rows with one trigger, the activate-or-launch step, the expansion of
// Datetime, Include and CallMacro events, the passes and their repeats, the special
// events that need the program, stop, and arming and matching the triggers.
//
// Plain logic over the platform interfaces and the EngineHost. Every entry point runs on
// the main window's thread; the hook libraries reach it only through EngineHost::post.
#pragma once

#include "engine_host.h"
#include "playback_pass.h"
#include "trigger_control.h"
#include "trigger_matching.h"

#include "macros/macro_list.h"
#include "platform/activity_log.h"
#include "platform/hook_libraries.h"
#include "platform/hot_keys.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"
#include "platform/window_services.h"
#include "playback/special_event.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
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
        // For the program launcher's own boxes; the engine's messages go through the host.
        platform::MessageBoxes &boxes;
        const platform::KeyNames &keys;
        EngineHost &host;
        SessionControl &session;
        // The folder the Include files' relative names are read from (empty: current).
        std::string includeFolder;
        // Where the triggers armed and the macros played and stopped are logged;
        // nowhere when null.
        platform::ActivityLog *log = nullptr;
        // The keyboard hook of the typed keys, paused while they are not wanted (during a
        // run the macro's own keys would reach it); none when null.
        platform::KeyboardHook *keyboardHook = nullptr;
    };

    explicit PlaybackEngine(Services services);
    ~PlaybackEngine() override;
    PlaybackEngine(const PlaybackEngine &) = delete;
    PlaybackEngine &operator=(const PlaybackEngine &) = delete;

    // TriggerControl
    void ArmTriggers() override;
    void DisarmTriggers() override;
    void PlayRow(size_t row) override;
    [[nodiscard]] bool RunInProgress() const override { return runInProgress(); }
    void ShutDown() override;
    void ReregisterFixedHotKeys() override;
    [[nodiscard]] std::optional<std::string> hotKeyRefusal(const std::string &text) override;

    // One message of the main window's queue.
    void handleMessage(const EngineMessage &message);
    // One tick of the window-trigger timer.
    void windowTick();

    // The stop and enable/disable hot keys, from start-up to exit; again after the
    // preferences changed them. A process started to run one macro takes the stop key
    // only (`stopOnly`): it switches no macros on or off.
    void registerFixedHotKeys(bool stopOnly = false);
    void unregisterFixedHotKeys();
    // While a recording runs the stop hot key ends it instead; returns true when it did.
    void setRecordingStop(std::function<bool()> stopRecording) { m_stopRecording = std::move(stopRecording); }
    // The journal hook was cancelled while no macro plays: a recording lost its input.
    void setRecordingInterrupted(std::function<bool()> interrupted) { m_recordingInterrupted = std::move(interrupted); }

    // The sink the hook libraries post to: it reads their messages and queues them to the
    // host.
    [[nodiscard]] const TkMessageSink &messageSink() const { return m_sink; }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool triggersArmed() const { return m_triggersArmed; }
    [[nodiscard]] bool typedKeysArmed() const { return m_inbox.typedKeysArmed.load(); }
    [[nodiscard]] unsigned runCounter() const { return m_runCounter; }
    [[nodiscard]] size_t currentRow() const { return m_current; }
    // The events the current pass plays (empty between passes).
    [[nodiscard]] const PlaybackPass &pass() const { return m_pass; }
    // True while an Email event's mail is being sent.
    [[nodiscard]] bool mailing() const { return m_mailing; }
    TypedKeyMatcher &typedKeys() { return m_typedKeys; }

private:
    platform::ActivityLog &log() { return m_s.log != nullptr ? *m_s.log : m_noLog; }
    // How the log names the macro of a row: its trigger and description.
    [[nodiscard]] std::string loggedName(size_t row) const;

    // Registering and releasing the triggers for a run, which leaves the owner's wish
    // (ArmTriggers, DisarmTriggers) as it is: the end of a run arms them again only when
    // they are still wanted.
    void armTriggers();
    void releaseTriggers();
    void armTypedKeys(bool armed);

    // The macro of a run as it was when the run started: every pass of the run plays
    // this copy, so nothing done to the list meanwhile reaches the library.
    struct RunMacro {
        std::string trigger;
        int32_t triggerType = 0;
        macros::EventList events;
    };

    void dispatch(int id);
    void runRequest(size_t row);
    [[nodiscard]] bool takeRunMacro(size_t row);
    void playMacro(std::optional<size_t> start);
    void startPass(std::optional<size_t> start);
    void buildPass();
    // What the pass puts in after one of the macro's events; nothing for an event that is
    // not expanded before the pass.
    [[nodiscard]] std::optional<macros::EventList> expansionOf(const tagEVENTMSG &event);
    [[nodiscard]] bool makeDatetime(const playback::Datetime &datetime, macros::EventList &made);
    [[nodiscard]] bool makeInclude(const playback::Include &include, macros::EventList &made);
    [[nodiscard]] bool makeCallMacro(const playback::CallMacro &call, macros::EventList &made);
    [[nodiscard]] bool makeText(std::string_view text, macros::EventList &made);
    void addPrefix();
    void endPassList();
    void stoppedAt(const PlaybackStoppedAt &at);
    void endOfPass(bool wasPlaying);
    bool repeatWanted();
    void makeRepeatFail();
    void finishRun();
    void cancelRun(platform::WindowId foreground);
    void resumeAfter(size_t index, platform::WindowId foreground);
    // The special events the player hands back; `index` is the event's place in the pass.
    void pauseEvent(size_t index, const playback::Pause &pause);
    void enterDataEvent(size_t index, const playback::EnterData &data);
    void rebootEvent(const playback::Reboot &reboot);
    void emailEvent(const playback::Email &mail);
    void getEmailEvent(bool wasPlaying);
    void mailDone(unsigned number);
    void typedKey(const TypedKey &key);
    void stop();
    void journalCancelled();
    void showMenuMacro(const macros::MenuMacro &menu);
    // Registers one hot key; true when it was. A refused key is told to the user once,
    // without taking the focus.
    bool registerTriggerHotKey(const std::string &text, int id);
    void updateRepeatText();
    [[nodiscard]] const macros::EventList *currentEvents() const;
    [[nodiscard]] bool runInProgress() const;

    Services m_s;
    platform::NoActivityLog m_noLog;
    // What the libraries' threads read: where their messages go, and whether typed keys
    // are wanted. Typed keys that are not (a macro's own keys among them, thousands a
    // second at the fastest speed) are dropped on the library's thread instead of each
    // waking the program's thread to be ignored there.
    struct LibraryInbox {
        EngineHost *host;
        std::atomic<bool> typedKeysArmed{false};
    };
    static void PostToHost(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam);
    LibraryInbox m_inbox;
    TkMessageSink m_sink;

    bool m_playing = false;
    unsigned m_runCounter = 0;
    int64_t m_startTime = 0;
    int64_t m_repeatSpan = 0;
    size_t m_current = 0;
    std::optional<RunMacro> m_run;
    // The events of the pass being played; empty between passes.
    PlaybackPass m_pass;
    bool m_passBuilt = false;
    // The view the hook library reads until its end notification.
    TkEventList m_view{};
    // A fresh pass waiting its activate delay; the number tells stale waits apart.
    bool m_waiting = false;
    unsigned m_waitNumber = 0;
    // An Email event's mail being sent; the number tells stale results apart.
    bool m_mailing = false;
    unsigned m_mailNumber = 0;
    // The email list window is open for a GetEmail event.
    bool m_inEmailList = false;

    bool m_shutDown = false;
    bool m_triggersArmed = false;
    // The owner asked for the triggers (hidden in the tray) and has not taken them back.
    bool m_hotKeysWanted = false;
    size_t m_registeredRows = 0;
    // The macros' keys registered now (virtual key, flags), each under one row.
    std::set<std::pair<uint32_t, uint32_t>> m_registeredKeys;
    // Texts of the hot keys refused and told since they last registered.
    std::set<std::string> m_refusedHotKeys;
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
