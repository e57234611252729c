#include "x11_hot_keys.h"

#include "key_mapping.h"
#include "platform/us_key_names.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>

namespace tavrik::platform::x11 {

namespace {

constexpr int kLockCombinations = 4;

unsigned int MaskOfKeysym(Display *display, XModifierKeymap *map, KeySym keysym)
{
    const KeyCode wanted = XKeysymToKeycode(display, keysym);
    if (wanted == 0)
        return 0;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            if (map->modifiermap[modifier * map->max_keypermod + i] == wanted)
                return 1U << modifier;
        }
    }
    return 0;
}

} // namespace

std::unique_ptr<X11HotKeys> X11HotKeys::open(const char *displayName)
{
    DisplayPtr display = OpenDisplay(displayName);
    if (display == nullptr)
        return nullptr;
    return std::unique_ptr<X11HotKeys>(new X11HotKeys(std::move(display)));
}

X11HotKeys::X11HotKeys(DisplayPtr display) : m_display(std::move(display))
{
    // Without detectable auto-repeat a held hot key would also send releases between
    // the repeated presses; with it only presses repeat.
    XkbSetDetectableAutoRepeat(m_display.get(), True, nullptr);
    readModifierMasks();
}

X11HotKeys::~X11HotKeys()
{
    for (const auto &[id, grab] : m_grabs)
        ungrab(grab, kLockCombinations);
    XSync(m_display.get(), False);
}

void X11HotKeys::readModifierMasks()
{
    XModifierKeymap *map = XGetModifierMapping(m_display.get());
    if (map == nullptr)
        return;
    m_numLockMask = MaskOfKeysym(m_display.get(), map, XK_Num_Lock);
    m_altMask = MaskOfKeysym(m_display.get(), map, XK_Alt_L);
    if (m_altMask == 0)
        m_altMask = Mod1Mask;
    XFreeModifiermap(map);
}

unsigned int X11HotKeys::lockCombination(int index) const
{
    unsigned int mask = 0;
    if ((index & 1) != 0)
        mask |= LockMask;
    if ((index & 2) != 0)
        mask |= m_numLockMask;
    return mask;
}

void X11HotKeys::ungrab(const Grab &grab, int combinations)
{
    for (int i = 0; i < combinations; ++i) {
        if (i >= 2 && m_numLockMask == 0)
            break;
        XUngrabKey(
            m_display.get(), grab.keycode, grab.modifiers | lockCombination(i), DefaultRootWindow(m_display.get()));
    }
}

HotKeyResult X11HotKeys::registerHotKey(int id, uint32_t virtualKey, uint32_t flags)
{
    unregisterHotKey(id);
    const uint32_t keysym = KeysymForVirtualKey(virtualKey);
    const std::string keyText = HotKeyToText(UsEnglishKeyNames(), virtualKey, flags);
    const KeyCode keycode = keysym != 0 ? XKeysymToKeycode(m_display.get(), keysym) : 0;
    if (keycode == 0)
        return {false, "The key " + keyText + " does not exist on this keyboard."};

    Grab grab{keycode, 0};
    if ((flags & HotKeyFlag::Shift) != 0)
        grab.modifiers |= ShiftMask;
    if ((flags & HotKeyFlag::Ctrl) != 0)
        grab.modifiers |= ControlMask;
    if ((flags & HotKeyFlag::Alt) != 0)
        grab.modifiers |= m_altMask;
    for (const auto &[otherId, other] : m_grabs) {
        if (other.keycode == grab.keycode && other.modifiers == grab.modifiers)
            return {false, "The key " + keyText + " is already registered as a hot key."};
    }

    const Window root = DefaultRootWindow(m_display.get());
    int grabbed = 0;
    for (; grabbed < kLockCombinations; ++grabbed) {
        if (grabbed >= 2 && m_numLockMask == 0)
            break;
        ErrorTrap trap(m_display.get());
        XGrabKey(m_display.get(), grab.keycode, grab.modifiers | lockCombination(grabbed), root, False, GrabModeAsync,
            GrabModeAsync);
        if (!trap.sync()) {
            ungrab(grab, grabbed);
            return {false, "The key " + keyText + " is held by another program (" + trap.errorText() + ")."};
        }
    }
    m_grabs[id] = grab;
    return {true, {}};
}

void X11HotKeys::unregisterHotKey(int id)
{
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end())
        return;
    ungrab(found->second, kLockCombinations);
    m_grabs.erase(found);
    // Synced, so that the key is free for others as soon as this returns.
    XSync(m_display.get(), False);
}

int X11HotKeys::connectionFd() const
{
    return ConnectionNumber(m_display.get());
}

void X11HotKeys::processEvents()
{
    const unsigned int relevant = ShiftMask | ControlMask | m_altMask;
    while (XPending(m_display.get()) > 0) {
        XEvent event{};
        XNextEvent(m_display.get(), &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            readModifierMasks();
            continue;
        }
        if (event.type != KeyPress)
            continue;
        // The handler may register or unregister keys, so the search ends before it runs.
        const auto pressed = std::find_if(m_grabs.begin(), m_grabs.end(), [&](const auto &entry) {
            return entry.second.keycode == event.xkey.keycode &&
                entry.second.modifiers == (event.xkey.state & relevant);
        });
        if (pressed == m_grabs.end())
            continue;
        // The passive grab holds the whole keyboard until the key is released; keys a
        // macro plays in the meantime must reach the focused window, not this connection.
        XUngrabKeyboard(m_display.get(), event.xkey.time);
        XFlush(m_display.get());
        if (m_handler)
            m_handler(pressed->first);
    }
}

} // namespace tavrik::platform::x11
