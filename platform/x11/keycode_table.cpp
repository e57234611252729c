#include "keycode_table.h"

#include "key_mapping.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tavrik::platform::x11 {

KeycodeTable::KeycodeTable(Display *display)
{
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (int keycode = last; keycode >= first; --keycode) {
        const auto code = static_cast<uint8_t>(keycode);
        const KeySym keysym = XkbKeycodeToKeysym(display, code, 0, 0);
        if (keysym == NoSymbol)
            continue;
        const uint32_t key = VirtualKeyForKeysym(static_cast<uint32_t>(keysym));
        m_keyOfKeycode[code] = static_cast<uint8_t>(key);
        m_extended[code] = IsExtendedKeysym(static_cast<uint32_t>(keysym));
    }
    for (uint32_t key = 1; key < 256; ++key) {
        const uint32_t keysym = KeysymForVirtualKey(key);
        if (keysym != 0)
            m_keycodeOfKey[key] = XKeysymToKeycode(display, keysym);
    }
}

uint8_t KeycodeTable::keycodeFor(uint32_t virtualKey) const
{
    return virtualKey < 256 ? m_keycodeOfKey[virtualKey] : 0;
}

uint32_t KeycodeTable::virtualKeyFor(uint8_t keycode) const
{
    return m_keyOfKeycode[keycode];
}

bool KeycodeTable::isExtended(uint8_t keycode) const
{
    return m_extended[keycode];
}

} // namespace tavrik::platform::x11
