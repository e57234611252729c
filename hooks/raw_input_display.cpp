#include "raw_input_display.h"

#include <X11/Xlib.h>

#include <X11/extensions/XInput2.h>

#include <mutex>
#include <set>

namespace tavrik::hooks {

namespace {

std::mutex g_mutex;
// A multiset: a closed connection's address may come back for a new one before the old
// entry is gone.
std::multiset<Display *> g_displays;
XIOErrorHandler g_previousHandler = nullptr;
std::once_flag g_handlerInstalled;

} // namespace

struct RawInputDisplayAccess {
    // Called by Xlib on the thread whose request found the connection broken.
    static int onIoError(Display *display)
    {
        {
            const std::lock_guard lock(g_mutex);
            if (g_displays.count(display) != 0)
                return 0; // the exit handler below marks it lost
        }
        // Not ours: the handler that was there before decides (Xlib's default exits).
        return g_previousHandler != nullptr ? g_previousHandler(display) : 0;
    }

    // Called after onIoError returned; returning from here makes the failed Xlib call
    // return with an error instead of ending the process. Xlib locks the connection for
    // this thread before the handlers, as for a process about to exit, and never unlocks
    // it: unlocking it here lets another thread (the owner's) close the connection.
    static void onIoErrorExit(Display *display, void *data)
    {
        static_cast<RawInputDisplay *>(data)->m_lost.store(true, std::memory_order_release);
        XUnlockDisplay(display);
    }
};

std::unique_ptr<RawInputDisplay> RawInputDisplay::open()
{
    std::call_once(
        g_handlerInstalled, [] { g_previousHandler = XSetIOErrorHandler(&RawInputDisplayAccess::onIoError); });
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return nullptr;
    std::unique_ptr<RawInputDisplay> owned(new RawInputDisplay(display, 0));
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (XQueryExtension(display, "XInputExtension", &owned->m_opcode, &event, &error) == 0 ||
        XIQueryVersion(display, &major, &minor) != Success)
        return nullptr;
    return owned;
}

RawInputDisplay::RawInputDisplay(Display *display, int opcode) : m_display(display), m_opcode(opcode)
{
    XSetIOErrorExitHandler(display, &RawInputDisplayAccess::onIoErrorExit, this);
    const std::lock_guard lock(g_mutex);
    g_displays.insert(display);
}

RawInputDisplay::~RawInputDisplay()
{
    // Closing a lost connection sends nothing and raises no further error.
    XCloseDisplay(m_display);
    const std::lock_guard lock(g_mutex);
    g_displays.erase(g_displays.find(m_display));
}

} // namespace tavrik::hooks
