// An in-process stand-in for the hook libraries, for unit tests of the logic that drives
// them: it records what it was asked and lets the test post what a library would.
#pragma once

#include "contract/event_memory.h"
#include "platform/hook_libraries.h"

#include <optional>
#include <vector>

namespace tavrik::platform::testing {

class FakeJournalHooks final : public JournalHooks, public KeyboardHook {
public:
    struct Playback {
        TkMessageSink mainWindow;
        const TkEventList *list;
        uint32_t start;
        bool withProgress;
        // The number of events when playback started (the list itself lives only as
        // long as its pass).
        uint32_t count;
    };

    [[nodiscard]] bool isKeyboardMsg(uint32_t message) const override { return contract::IsKeyboardMessage(message); }
    [[nodiscard]] bool isMouseMsg(uint32_t message) const override { return contract::IsMouseMessage(message); }
    void flushEventList(TkEventList &list) override { contract::flushEventList(list); }

    [[nodiscard]] bool installRecordHook(
        const TkMessageSink &notify, TkEventList &list, bool, bool, uint32_t stopKey) override
    {
        if (!allowRecording)
            return false;
        recordSink = notify;
        recordList = &list;
        recordStopKey = stopKey;
        return true;
    }
    void unhookRecordHook() override { recordList = nullptr; }

    // What a recording thread would do: append one captured event.
    bool capture(uint32_t message, uint32_t paramL, uint32_t paramH, int32_t time)
    {
        if (recordList == nullptr)
            return false;
        tagEVENTMSG *event = contract::allocEvent();
        if (event == nullptr)
            return false;
        *event = tagEVENTMSG{message, paramL, paramH, time, nullptr, nullptr};
        if (!contract::appendToEventList(*recordList, event)) {
            contract::freeEvent(event);
            return false;
        }
        return true;
    }

    [[nodiscard]] bool installPlaybackHook(const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start,
        const TkMessageSink *progress) override
    {
        if (!allowPlayback)
            return false;
        playbacks.push_back({mainWindow, &list, start, progress != nullptr, list.count});
        return true;
    }
    void unhookPlaybackHook() override
    {
        ++unhookPlaybackCalls;
        if (!playbacks.empty())
            post(playbacks.back().mainWindow, TK_WM_PLAYBACK_EVENT, 0, 0);
    }

    [[nodiscard]] bool installKeyboardHook(const TkMessageSink &notify) override
    {
        keyboardSink = notify;
        return true;
    }
    void unhookKeyboardHook() override { keyboardSink.reset(); }
    void pauseKeyboardHook(bool paused) override { keyboardPaused = paused; }

    static void post(const TkMessageSink &sink, uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        sink.post(sink.context, message, wParam, lParam);
    }

    bool allowRecording = true;
    bool allowPlayback = true;
    std::optional<TkMessageSink> recordSink;
    TkEventList *recordList = nullptr;
    uint32_t recordStopKey = 0;
    std::vector<Playback> playbacks;
    int unhookPlaybackCalls = 0;
    std::optional<TkMessageSink> keyboardSink;
    bool keyboardPaused = false;
};

} // namespace tavrik::platform::testing
