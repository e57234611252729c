// Playback of an event list with XTEST, on an X connection and a thread of its own.
//
// The player sends key and mouse events at the pace of the list's speed, carries out
// the special events it can do alone (delay, sound, activate, library calls, file
// operations, mouse clicks, comments), and stops at the ones the program must handle,
// posting them. Keys and buttons it holds down are released whenever it stops.
#pragma once

#include "contract/tavrik_hooks.h"
#include "platform/x11/x11_connection.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tavrik::platform::x11 {
class KeycodeTable;
}

namespace tavrik::hooks {

class Player {
public:
    // Null when the display cannot be opened or has no XTEST.
    static std::unique_ptr<Player> create(
        const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start, const TkMessageSink *progress);
    ~Player();
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    void start();
    // Stops and waits for the thread; the end notification is posted if it still ran.
    void stop();
    [[nodiscard]] bool finished() const { return m_finished.load(); }

private:
    Player(platform::x11::DisplayPtr display, const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start,
        const TkMessageSink *progress);
    void run();
    // Waits until the monotonic deadline; false when playback was stopped meanwhile.
    bool waitUntil(int64_t deadline);
    bool waitFor(int64_t milliseconds);
    void sendInput(const tagEVENTMSG &event, const platform::x11::KeycodeTable &keys);
    void sendKey(uint8_t keycode, bool press);
    void sendButton(unsigned int button, bool press);
    void moveTo(int x, int y);
    void releaseHeld();
    void carryOut(const tagEVENTMSG &event);
    void playSound(const std::string &text);
    void activate(const std::string &text);
    void callLibrary(const std::string &text);
    void fileOperation(const std::string &text);
    void mouseClick(uint32_t kind);
    // Runs a program and waits for it, killing it when playback stops; its exit status.
    std::optional<int> runAndWait(const std::string &path, const std::vector<std::string> &arguments);
    void reportProblem(const std::string &text);
    void trace(const tagEVENTMSG &event, int64_t sent);
    void post(const TkMessageSink &sink, uint32_t message, uintptr_t wParam, intptr_t lParam);

    platform::x11::DisplayPtr m_display;
    TkMessageSink m_mainWindow;
    std::optional<TkMessageSink> m_progress;
    const TkEventList &m_list;
    uint32_t m_start;
    std::FILE *m_trace = nullptr;

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopRequested = false;
    std::atomic<bool> m_finished{false};

    std::set<uint8_t> m_heldKeys;
    std::set<unsigned int> m_heldButtons;
};

} // namespace tavrik::hooks
