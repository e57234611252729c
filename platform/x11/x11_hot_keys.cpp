#include "x11_hot_keys.h"

#include "key_mapping.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <algorithm>

namespace tavrik::platform::x11 {

namespace {

constexpr const char *kHeldElsewhere = "Another program already uses this key as its shortcut.";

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
    findRawKeys();
}

void X11HotKeys::findRawKeys()
{
    int event = 0;
    int error = 0;
    int opcode = 0;
    // Raw events reach every client regardless of grabs from version 2.1 on.
    int major = 2;
    int minor = 2;
    if (XQueryExtension(m_display.get(), "XInputExtension", &opcode, &event, &error) == 0 ||
        XIQueryVersion(m_display.get(), &major, &minor) != Success || (major == 2 && minor < 1))
        return;
    m_inputOpcode = opcode;
}

// Every key event of the server comes to a client that watches raw keys, a macro's own
// included: thousands a second at the fastest speed, each waking the thread that reads
// them. They are asked for only while a key needs them.
void X11HotKeys::watchRawKeys()
{
    const bool wanted =
        std::any_of(m_grabs.begin(), m_grabs.end(), [](const auto &entry) { return entry.second.rawOnly; });
    if (wanted == m_rawWatched || m_inputOpcode < 0)
        return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (wanted) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
    }
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    ErrorTrap trap(m_display.get());
    XISelectEvents(m_display.get(), DefaultRootWindow(m_display.get()), &mask, 1);
    if (!trap.sync())
        return;
    m_rawWatched = wanted;
    // The modifiers held when the watching starts count as held.
    char keys[32] = {};
    XQueryKeymap(m_display.get(), keys);
    m_rawHeld.reset();
    for (size_t key = 0; key < m_rawHeld.size(); ++key)
        m_rawHeld.set(key, (static_cast<unsigned char>(keys[key / 8]) & (1U << (key % 8))) != 0);
}

X11HotKeys::~X11HotKeys()
{
    for (const auto &[id, grab] : m_grabs)
        ungrab(grab);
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
    m_superMask = MaskOfKeysym(m_display.get(), map, XK_Super_L);
    m_levelThreeMask = MaskOfKeysym(m_display.get(), map, XK_ISO_Level3_Shift);
    m_modifierOfKey.fill(0);
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode key = map->modifiermap[modifier * map->max_keypermod + i];
            if (key != 0)
                m_modifierOfKey[key] |= 1U << modifier;
        }
    }
    XFreeModifiermap(map);
}

// The modifier masks a key is grabbed under: its own modifiers with every combination of
// Caps Lock and Num Lock, and for a key that ignores further modifiers with every
// combination of Shift, Ctrl, Alt, Super and AltGr too (a macro typing on a layout with a
// third level holds AltGr around those characters).
std::vector<unsigned int> X11HotKeys::combinations(const Grab &grab) const
{
    std::vector<unsigned int> optional{LockMask};
    if (m_numLockMask != 0)
        optional.push_back(m_numLockMask);
    if (grab.anyOthers) {
        for (const unsigned int mask : {static_cast<unsigned int>(ShiftMask), static_cast<unsigned int>(ControlMask),
                 m_altMask, m_superMask, m_levelThreeMask}) {
            if (mask != 0 && (grab.modifiers & mask) == 0 &&
                std::find(optional.begin(), optional.end(), mask) == optional.end())
                optional.push_back(mask);
        }
    }
    std::vector<unsigned int> masks;
    for (unsigned int subset = 0; subset < (1U << optional.size()); ++subset) {
        unsigned int mask = grab.modifiers;
        for (size_t bit = 0; bit < optional.size(); ++bit) {
            if ((subset & (1U << bit)) != 0)
                mask |= optional[bit];
        }
        masks.push_back(mask);
    }
    return masks;
}

// Grabs every combination; false (with nothing grabbed) when another program holds one.
bool X11HotKeys::grabAll(Grab &grab)
{
    const Window root = DefaultRootWindow(m_display.get());
    for (const unsigned int mask : combinations(grab)) {
        ErrorTrap trap(m_display.get());
        XGrabKey(m_display.get(), grab.keycode, mask, root, False, GrabModeAsync, GrabModeAsync);
        if (!trap.sync()) {
            ungrab(grab);
            grab.grabbed.clear();
            return false;
        }
        grab.grabbed.push_back(mask);
    }
    return true;
}

void X11HotKeys::ungrab(const Grab &grab)
{
    for (const unsigned int mask : grab.grabbed)
        XUngrabKey(m_display.get(), grab.keycode, mask, DefaultRootWindow(m_display.get()));
}

std::optional<X11HotKeys::Grab> X11HotKeys::grabFor(uint32_t virtualKey, uint32_t flags) const
{
    const uint32_t keysym = KeysymForVirtualKey(virtualKey);
    const KeyCode keycode = keysym != 0 ? XKeysymToKeycode(m_display.get(), keysym) : 0;
    if (keycode == 0)
        return std::nullopt;
    Grab grab{keycode, 0};
    if ((flags & HotKeyFlag::Shift) != 0)
        grab.modifiers |= ShiftMask;
    if ((flags & HotKeyFlag::Ctrl) != 0)
        grab.modifiers |= ControlMask;
    if ((flags & HotKeyFlag::Alt) != 0)
        grab.modifiers |= m_altMask;
    grab.anyOthers = (flags & HotKeyFlag::AnyOtherModifiers) != 0;
    return grab;
}

// The server lets a client grab a combination it grabbed before, silently: two of this
// object's keys that overlap would then lose each other's grabs when one is released.
bool X11HotKeys::holds(const Grab &grab) const
{
    const auto within = [](unsigned int held, const Grab &wider) {
        return wider.anyOthers ? (held & wider.modifiers) == wider.modifiers : held == wider.modifiers;
    };
    return std::any_of(m_grabs.begin(), m_grabs.end(), [&](const auto &entry) {
        const Grab &other = entry.second;
        return other.keycode == grab.keycode && (within(grab.modifiers, other) || within(other.modifiers, grab));
    });
}

HotKeyResult X11HotKeys::probe(uint32_t virtualKey, uint32_t flags)
{
    std::optional<Grab> grab = grabFor(virtualKey, flags);
    if (!grab)
        return {false, kHotKeyNotOnKeyboard};
    if (holds(*grab))
        return {false, kHotKeyAlreadyRegistered};
    if (!grabAll(*grab))
        return {false, kHeldElsewhere};
    ungrab(*grab);
    XSync(m_display.get(), False);
    return {true, {}};
}

HotKeyResult X11HotKeys::registerHotKey(int id, uint32_t virtualKey, uint32_t flags)
{
    unregisterHotKey(id);
    std::optional<Grab> grab = grabFor(virtualKey, flags);
    if (!grab)
        return {false, kHotKeyNotOnKeyboard};
    if (holds(*grab))
        return {false, kHotKeyAlreadyRegistered};
    if (!grabAll(*grab)) {
        // Another program holds the key. A key that is watched raw still works; it just
        // also reaches that program.
        if (!grab->anyOthers || m_inputOpcode < 0)
            return {false, kHeldElsewhere};
        grab->rawOnly = true;
    }
    m_grabs[id] = std::move(*grab);
    watchRawKeys();
    return {true, {}};
}

void X11HotKeys::unregisterHotKey(int id)
{
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end())
        return;
    ungrab(found->second);
    m_grabs.erase(found);
    watchRawKeys();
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
        if (event.type == GenericEvent && event.xcookie.extension == m_inputOpcode &&
            XGetEventData(m_display.get(), &event.xcookie)) {
            const auto *raw = static_cast<const XIRawEvent *>(event.xcookie.data);
            const bool press = event.xcookie.evtype == XI_RawKeyPress;
            const bool repeat = (raw->flags & XIKeyRepeat) != 0;
            const auto keycode = static_cast<uint8_t>(raw->detail);
            XFreeEventData(m_display.get(), &event.xcookie);
            if (press && !repeat)
                rawKeyPressed(keycode);
            m_rawHeld.set(keycode, press);
            continue;
        }
        if (event.type != KeyPress)
            continue;
        // The handler may register or unregister keys, so the search ends before it runs.
        const auto pressed = std::find_if(m_grabs.begin(), m_grabs.end(), [&](const auto &entry) {
            const Grab &grab = entry.second;
            if (grab.rawOnly || grab.keycode != event.xkey.keycode)
                return false;
            const unsigned int held = event.xkey.state & relevant;
            return grab.anyOthers ? (held & grab.modifiers) == grab.modifiers : held == grab.modifiers;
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

unsigned int X11HotKeys::rawModifiers() const
{
    unsigned int held = 0;
    for (size_t key = 0; key < m_rawHeld.size(); ++key) {
        if (m_rawHeld.test(key))
            held |= m_modifierOfKey[key];
    }
    return held;
}

// A raw press of a key that another client holds: it fires when the modifiers it names
// are held (with anything else besides).
void X11HotKeys::rawKeyPressed(uint8_t keycode)
{
    int id = 0;
    bool found = false;
    for (const auto &[gid, grab] : m_grabs) {
        if (!grab.rawOnly || grab.keycode != keycode)
            continue;
        if ((rawModifiers() & grab.modifiers) == grab.modifiers) {
            id = gid;
            found = true;
            break;
        }
    }
    if (found && m_handler)
        m_handler(id);
}

} // namespace tavrik::platform::x11
