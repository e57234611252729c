#include "x11_input_sink.h"

#include "injected_events.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace tavrik::hooks {

namespace {
// At most this many milliseconds for a button event to reach the pointer's state.
constexpr int kButtonSettleTries = 200;
} // namespace

void X11InputSink::key(uint8_t keycode, bool press)
{
    InjectedEvents::instance().note(press ? KeyPress : KeyRelease, keycode);
    XTestFakeKeyEvent(m_display, keycode, press ? True : False, CurrentTime);
}

void X11InputSink::button(unsigned int button, bool press)
{
    InjectedEvents::instance().note(press ? ButtonPress : ButtonRelease, button);
    XTestFakeButtonEvent(m_display, button, press ? True : False, CurrentTime);
    // The server puts the pointer at a faked position when the motion arrives, but hands out
    // queued button events later, with the pointer's position then: while a window manager
    // holds the pointer frozen after a click (to raise the window), the button event waits.
    // Waiting until the pointer's state shows the button keeps a following motion from
    // lending its position to this button event.
    XSync(m_display, False);
    if (button < 1 || button > 5)
        return;
    const unsigned int mask = Button1Mask << (button - 1);
    for (int attempt = 0; attempt < kButtonSettleTries; ++attempt) {
        Window root = None;
        Window child = None;
        int rootX = 0;
        int rootY = 0;
        int x = 0;
        int y = 0;
        unsigned int state = 0;
        if (XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &state) ==
                0 ||
            ((state & mask) != 0) == press)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void X11InputSink::move(int x, int y)
{
    InjectedEvents::instance().note(
        MotionNotify, (static_cast<uint32_t>(x & 0xFFFF) << 16) | static_cast<uint32_t>(y & 0xFFFF));
    // Screen -1 is the screen the pointer is on; XTEST moves within one screen only.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
}

void X11InputSink::sync(bool wait)
{
    if (wait)
        XSync(m_display, False);
    else
        XFlush(m_display);
}

} // namespace tavrik::hooks
