/*
 * Answers window questions for an X display by reading EWMH properties on the root window and on
 * client windows. It activates a window either by a client message to the window manager or by
 * mapping and focusing the window itself. ReadProperty wraps XGetWindowProperty under an ErrorTrap
 * and gives the Xlib buffer to a PropertyData that frees it with XFree; ReadWindowList,
 * windowTitle and windowProcess are built on it. Window lists come back topmost first. Without a
 * window manager, XQueryTree on the root and the input focus take the place of the manager's
 * properties.
 */
#include "x11_window_services.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

namespace tavrik::platform::x11 {

namespace {

// Titles are read up to this many bytes, as the window search needs no more.
constexpr long kMaxTitleBytes = 511;

// Owns the buffer XGetWindowProperty returned and frees it with XFree when destroyed or
// reassigned; data stays null after a failed read, so callers test data before trusting type,
// format or count.
struct PropertyData {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    std::unique_ptr<unsigned char, int (*)(void *)> data{nullptr, XFree};
};

// maxLongs counts 32-bit units as XGetWindowProperty does, and anything past it is left unread.
// The buffer is kept only when the call returns Success and trap.sync() returns true; otherwise
// any buffer Xlib still handed back is freed here.
PropertyData ReadProperty(Display *display, Window window, Atom property, Atom type, long maxLongs)
{
    PropertyData result;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    ErrorTrap trap(display); // the window may be gone already
    if (XGetWindowProperty(display, window, property, 0, maxLongs, False, type, &result.type, &result.format,
            &result.count, &remaining, &data) == Success &&
        trap.sync())
        result.data.reset(data);
    else if (data != nullptr)
        XFree(data);
    return result;
}

std::vector<WindowId> ReadWindowList(Display *display, const char *name)
{
    const Atom property = XInternAtom(display, name, False);
    const PropertyData list = ReadProperty(display, DefaultRootWindow(display), property, XA_WINDOW, 65536);
    std::vector<WindowId> windows;
    // A missing property, or one whose format is not 32, yields an empty list, and callers read
    // that as the manager or property being absent.
    if (list.data == nullptr || list.format != 32)
        return windows;
    const auto *ids = reinterpret_cast<const unsigned long *>(list.data.get()); // format 32 is long-sized
    windows.assign(ids, ids + list.count);
    return windows;
}

// Cuts a UTF-8 text to at most `limit` bytes without splitting a character.
std::string CutUtf8(const char *text, size_t length, size_t limit)
{
    // Example: with limit 511 and a three-byte character at bytes 510 to 512, byte 511 is a
    // continuation byte (10xxxxxx), so the loop steps back to 510, the lead byte, and 510 bytes
    // are kept, dropping the whole character. text[length] is read only here, where length is
    // still below the original length.
    if (length > limit) {
        length = limit;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    return std::string(text, length);
}

// Climbs XQueryTree parents until a parent is the root and returns that direct child of the root.
// A failed query, or a start at the root or None, gives None; each child list is freed at once, as
// only the parent is used.
Window TopLevelAncestor(Display *display, Window window)
{
    const Window root = DefaultRootWindow(display);
    ErrorTrap trap(display);
    while (window != None && window != root) {
        Window rootReturn = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) == 0)
            return None;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
    return None;
}

} // namespace

X11WindowServices::X11WindowServices(Display *display) : m_display(display)
{ }

bool X11WindowServices::hasWindowManager()
{
    // True as soon as the root's _NET_SUPPORTING_WM_CHECK names at least one window.
    const std::vector<WindowId> check = ReadWindowList(m_display, "_NET_SUPPORTING_WM_CHECK");
    return !check.empty();
}

std::vector<WindowId> X11WindowServices::topLevelWindows()
{
    // The stacking list runs from the bottom to the top; the system's order is topmost first.
    std::vector<WindowId> windows = ReadWindowList(m_display, "_NET_CLIENT_LIST_STACKING");
    if (windows.empty())
        windows = ReadWindowList(m_display, "_NET_CLIENT_LIST");
    if (windows.empty()) {
        // No window manager: the mapped children of the root, also bottom to top.
        Window root = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count) != 0) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes{};
                ErrorTrap trap(m_display);
                // Only viewable windows without override_redirect are kept, which leaves out
                // unmapped windows and popups such as menus; a child that vanished between the
                // query and this call fails the trap and is skipped.
                if (XGetWindowAttributes(m_display, children[i], &attributes) != 0 && trap.sync() &&
                    attributes.map_state == IsViewable && attributes.override_redirect == False)
                    windows.push_back(children[i]);
            }
            if (children != nullptr)
                XFree(children);
        }
    }
    // Example: a stacking list A, B, C with C on top comes back as C, B, A.
    std::reverse(windows.begin(), windows.end());
    return windows;
}

std::string X11WindowServices::windowTitle(WindowId window)
{
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    // (511 + 4) / 4 = 128 longs, so up to 512 bytes are read and CutUtf8 then trims the text to
    // kMaxTitleBytes.
    constexpr long kLongs = (kMaxTitleBytes + 4) / 4;
    PropertyData title = ReadProperty(m_display, window, netName, utf8, kLongs);
    // An empty or non-8-bit _NET_WM_NAME falls back to WM_NAME of any type; a title that is still
    // not 8-bit gives an empty string.
    if (title.data == nullptr || title.format != 8 || title.count == 0)
        title = ReadProperty(m_display, window, XA_WM_NAME, AnyPropertyType, kLongs);
    if (title.data == nullptr || title.format != 8)
        return {};
    const auto *text = reinterpret_cast<const char *>(title.data.get());
    // strnlen bounds the text by the property's item count and stops early at any embedded NUL.
    return CutUtf8(text, strnlen(text, title.count), kMaxTitleBytes);
}

int64_t X11WindowServices::windowProcess(WindowId window)
{
    const Atom pid = XInternAtom(m_display, "_NET_WM_PID", False);
    const PropertyData data = ReadProperty(m_display, window, pid, XA_CARDINAL, 1);
    // 0 stands for an unknown process: the property is missing, is not 32-bit, or does not hold
    // exactly one value.
    if (data.data == nullptr || data.format != 32 || data.count != 1)
        return 0;
    return static_cast<int64_t>(*reinterpret_cast<const unsigned long *>(data.data.get()));
}

WindowId X11WindowServices::foregroundWindow()
{
    const std::vector<WindowId> active = ReadWindowList(m_display, "_NET_ACTIVE_WINDOW");
    // _NET_ACTIVE_WINDOW may hold None when nothing is active; then the input focus is used
    // instead.
    if (!active.empty() && active.front() != None)
        return active.front();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // PointerRoot means the focus follows the pointer, so no single window is foreground and 0 is
    // returned.
    if (focus == None || focus == PointerRoot)
        return 0;
    return TopLevelAncestor(m_display, focus);
}

bool X11WindowServices::activate(WindowId window)
{
    if (window == 0)
        return false;
    ErrorTrap trap(m_display);
    const Window root = DefaultRootWindow(m_display);
    if (hasWindowManager()) {
        // Source 2 (a pager) asks the window manager to obey; it also switches desktops
        // and restores a minimised window.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<Window>(window);
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        // Sent to the root with both substructure masks, so the window manager, which selects
        // redirection there, gets the message rather than the target window; data.l[1] carries
        // CurrentTime as the timestamp.
        XSendEvent(m_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XMapRaised(m_display, static_cast<Window>(window));
        // RevertToParent moves the focus to the parent if this window later becomes unviewable.
        XSetInputFocus(m_display, static_cast<Window>(window), RevertToParent, CurrentTime);
    }
    // The result is trap.sync(), so it reflects the requests sent, not whether the window manager
    // actually activated the window.
    return trap.sync();
}

} // namespace tavrik::platform::x11
