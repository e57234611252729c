// Recording with XInput2 raw events on an X connection and a thread of its own. Raw
// events come straight from the devices, whatever window has the focus and whatever
// grabs are active, each with the server's time stamp. They carry no pointer position,
// and faked absolute motion (XTEST) makes none at all, so the pointer's position is read
// from the server at each raw event and a hundred times a second; a new position is a
// move, recorded before a button event. (The RECORD extension gives positions, but was
// seen to drop events of a fast burst that the windows still received.)
//
// When the connection breaks (the server goes away, or a client kills it) the recording
// ends by itself and TK_WM_CANCELJOURNAL goes to the sink, as the system's cancel of a
// journal hook does; the events taken in so far stay in the list.
//
// Input that Tavrik's own playback injects is left out: it comes from the server's XTEST
// devices and matches what the player noted (InjectedEvents).
#pragma once

#include "contract/tavrik_hooks.h"
#include "raw_input_display.h"

#include <atomic>
#include <memory>
#include <set>
#include <thread>

namespace tavrik::platform::x11 {
class KeycodeTable;
class TypedKeyReader;
struct UsKeyEvent;
} // namespace tavrik::platform::x11

namespace tavrik::hooks {

class Recorder {
public:
    // Null when the display cannot be opened or has no XInput 2. `notify` (its post may be
    // null) is told when the recording ends without stop().
    static std::unique_ptr<Recorder> create(
        const TkMessageSink &notify, TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // Stops after taking in every event the server produced before the call; when it
    // returns nothing touches the list any more.
    void stop();

private:
    Recorder(std::unique_ptr<RawInputDisplay> connection, std::unique_ptr<platform::x11::TypedKeyReader> reader,
        const TkMessageSink &notify, int wakeRead, int wakeWrite, TkEventList &list, bool keyboard, bool mouse,
        uint32_t stopKey);
    [[nodiscard]] Display *display() const { return m_display->get(); }
    void run();
    void handleAll();
    void handleKey(bool press, uint8_t keycode, uint32_t time, bool synthetic);
    void appendKey(const platform::x11::UsKeyEvent &event, bool extended, bool wasDown, uint32_t time);
    void handleButton(bool press, unsigned int button, uint32_t time, bool synthetic);
    // Records a move when the pointer is somewhere new, unless the player put it there.
    void noteMotion(uint32_t time);
    // The server's millisecond clock, from the offset the last raw event showed.
    [[nodiscard]] uint32_t ServerTimeNow() const;
    void append(uint32_t message, uint32_t paramL, uint32_t paramH, uint32_t time);
    // The pointer's screen position now.
    bool pointerPosition(int &x, int &y);

    std::unique_ptr<RawInputDisplay> m_display;
    std::unique_ptr<platform::x11::TypedKeyReader> m_reader;
    TkMessageSink m_notify;
    int m_opcode;
    int m_wakeRead;
    int m_wakeWrite;
    std::unique_ptr<platform::x11::KeycodeTable> m_keys;
    std::set<int> m_xtestDevices;
    TkEventList &m_list;
    bool m_keyboard;
    bool m_mouse;
    uint32_t m_stopKey;
    std::thread m_thread;
    bool m_keyDown[256] = {};
    int m_lastX = -1;
    int m_lastY = -1;
    int64_t m_serverClockOffset = 0;
};

} // namespace tavrik::hooks
