// Playback of an event list on a thread of its own, through the devices of one window
// system (player_devices.h: XTEST on X11, the virtual keyboard and pointer on wlroots).
//
// The order and pace of the events, the keys by meaning on the active layout and the head
// groups of a pass are the PlaybackLoop's (playback_loop.h); this class gives it the
// devices (input, the keyboard), the clock, and carries out the special events it
// can do alone (delay, sound, activate, library calls, file operations, mouse clicks,
// comments). It stops at the ones the program must handle, posting them. Keys and buttons
// it holds down are released whenever it stops.
#pragma once

#include "contract/tavrik_hooks.h"
#include "playback_loop.h"
#include "player_devices.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavrik::hooks {

class Player final : private PlaybackClock, private PlaybackActions {
public:
    // Null when the devices of the input back end (TK_INPUT_...) cannot be reached.
    static std::unique_ptr<Player> create(int backend, const TkMessageSink &mainWindow, const TkEventList &list,
        uint32_t start, const TkMessageSink *progress);
    ~Player() override;
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    void start();
    // Stops and waits for the thread; the end notification is posted if it still ran.
    void stop();
    [[nodiscard]] bool finished() const { return m_finished.load(); }

private:
    Player(std::unique_ptr<PlayerDevices> devices, const TkMessageSink &mainWindow, const TkEventList &list,
        uint32_t start, const TkMessageSink *progress);
    void run();

    // PlaybackClock
    [[nodiscard]] int64_t now() override;
    bool waitUntil(int64_t deadline) override;
    [[nodiscard]] bool stopped() override { return m_stopRequested.load(std::memory_order_relaxed); }
    // PlaybackActions
    void carryOut(const playback::SpecialEvent &event) override;
    void skip(const playback::SpecialEventError &error) override;
    void progress(uint32_t percent) override;
    void pointerAt(int x, int y) override;
    void sent(const tagEVENTMSG &event) override;

    bool waitFor(int64_t milliseconds);
    void delay(const playback::Delay &wait);
    void playSound(const playback::Sound &sound);
    void activate(const playback::Activate &params);
    void callLibrary(const playback::CallDll &call);
    void fileOperation(const playback::FileIO &file);
    void mouseClick(playback::Click click);
    // Runs a program and waits for it, killing it when playback stops; its exit status.
    std::optional<int> runAndWait(const std::string &path, const std::vector<std::string> &arguments);
    void reportProblem(const std::string &text);
    void post(const TkMessageSink &sink, uint32_t message, uintptr_t wParam, intptr_t lParam);

    std::unique_ptr<PlayerDevices> m_devices;
    TkMessageSink m_mainWindow;
    std::optional<TkMessageSink> m_progress;
    const TkEventList &m_list;
    uint32_t m_start;
    std::FILE *m_trace = nullptr;

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_finished{false};
};

} // namespace tavrik::hooks
