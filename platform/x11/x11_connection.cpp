/*
 * Routes Xlib's process-wide error handler to ErrorTrap objects. Each trap pushes itself onto a
 * per-thread list when built and pops itself when destroyed. The handler, installed once, records
 * the error for the innermost trap of that display.
 */
#include "x11_connection.h"

#include <X11/Xlib.h>

#include <mutex>

namespace tavrik::platform::x11 {

namespace {

// One list per thread, linked through m_outer. Traps must be destroyed in reverse order of
// construction.
thread_local ErrorTrap *t_innermostTrap = nullptr;
XErrorHandler g_previousHandler = nullptr;
std::once_flag g_handlerInstalled;

} // namespace

struct ErrorTrapAccess {
    static int handle(Display *display, XErrorEvent *error)
    {
        for (ErrorTrap *trap = t_innermostTrap; trap != nullptr; trap = trap->m_outer) {
            if (trap->m_display == display) {
                // Only the first error is kept; later ones are swallowed.
                if (trap->m_errorCode == 0)
                    trap->m_errorCode = error->error_code;
                return 0;
            }
        }
        // Not ours: the handler that was installed before decides (Xlib's default exits).
        return g_previousHandler != nullptr ? g_previousHandler(display, error) : 0;
    }
};

void DisplayCloser::operator()(Display *display) const
{
    if (display != nullptr)
        XCloseDisplay(display);
}

DisplayPtr OpenDisplay(const char *name)
{
    return DisplayPtr(XOpenDisplay(name));
}

ErrorTrap::ErrorTrap(Display *display) : m_display(display), m_outer(t_innermostTrap)
{
    std::call_once(g_handlerInstalled, [] { g_previousHandler = XSetErrorHandler(&ErrorTrapAccess::handle); });
    t_innermostTrap = this;
}

ErrorTrap::~ErrorTrap()
{
    // The sync comes before the pop, so errors from requests made under this trap still reach it.
    XSync(m_display, False);
    t_innermostTrap = m_outer;
}

bool ErrorTrap::sync()
{
    XSync(m_display, False);
    return m_errorCode == 0;
}

std::string ErrorTrap::errorText() const
{
    if (m_errorCode == 0)
        return {};
    char text[256] = {};
    XGetErrorText(m_display, m_errorCode, text, sizeof text);
    return text;
}

} // namespace tavrik::platform::x11
