// Recording with the X RECORD extension: the server copies every key, button and motion
// event of the display to a data connection of ours, with its exact time stamp and the
// pointer's screen position. A reader thread blocks in XRecordEnableContext on that
// connection and appends the events to the list in Windows' form.
//
// RECORD hands its data over in batches; a flusher thread syncs the control connection
// every few milliseconds so that a quiet display does not hold events back.
#pragma once

#include "platform/x11/x11_connection.h"
#include "tavrik_hooks.h"

#include <atomic>
#include <memory>
#include <thread>

namespace tavrik::platform::x11 {
class KeycodeTable;
}

namespace tavrik::hooks {

class Recorder {
public:
    // Null when the display cannot be opened or has no RECORD extension.
    static std::unique_ptr<Recorder> create(TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // Stops; when it returns nothing touches the list any more.
    void stop();

    // Called for each intercepted protocol event (from the RECORD callback).
    void handle(int type, uint8_t detail, int16_t rootX, int16_t rootY, uint32_t time, uint16_t state);
    // The server started (or ended) sending the recorded data.
    void markBoundary(bool start) { (start ? m_started : m_ended) = true; }
    void markFailed() { m_failed = true; }

private:
    Recorder(platform::x11::DisplayPtr control, platform::x11::DisplayPtr data, TkEventList &list, bool keyboard,
        bool mouse, uint32_t stopKey);
    bool enable();
    void keepFlushing();
    // Waits until `flag` is set, the reader failed, or a time-out; the flag's value.
    bool waitFor(const std::atomic<bool> &flag) const;
    void append(uint32_t message, uint32_t paramL, uint32_t paramH, uint32_t time);

    platform::x11::DisplayPtr m_control;
    platform::x11::DisplayPtr m_data;
    std::unique_ptr<platform::x11::KeycodeTable> m_keys;
    TkEventList &m_list;
    bool m_keyboard;
    bool m_mouse;
    uint32_t m_stopKey;
    unsigned long m_context = 0;
    std::thread m_reader;
    std::thread m_flusher;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_ended{false};
    bool m_altDown = false;
    bool m_ctrlDown = false;
    bool m_keyDown[256] = {};
};

} // namespace tavrik::hooks
