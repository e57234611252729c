#include "key_mapping.h"

#include "platform/virtual_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace tavrik::platform::x11 {

namespace {

struct KeyRow {
    uint32_t virtualKey;
    uint32_t keysym;
    uint8_t scanCode;
    bool extended;
};

// One row per virtual key that a keysym types; the first row of a key is its keysym for
// replay. Letters and digits are handled by range below.
constexpr KeyRow kKeys[] = {
    {vk::Cancel, XK_Break, 0x46, true},
    {vk::Back, XK_BackSpace, 0x0E, false},
    {vk::Tab, XK_Tab, 0x0F, false},
    {vk::Clear, XK_Clear, 0x4C, false},
    {vk::Return, XK_Return, 0x1C, false},
    {vk::Shift, XK_Shift_L, 0x2A, false},
    {vk::Control, XK_Control_L, 0x1D, false},
    {vk::Menu, XK_Alt_L, 0x38, false},
    {vk::Pause, XK_Pause, 0x45, false},
    {vk::Capital, XK_Caps_Lock, 0x3A, false},
    {vk::Escape, XK_Escape, 0x01, false},
    {vk::Space, XK_space, 0x39, false},
    {vk::Prior, XK_Prior, 0x49, true},
    {vk::Next, XK_Next, 0x51, true},
    {vk::End, XK_End, 0x4F, true},
    {vk::Home, XK_Home, 0x47, true},
    {vk::Left, XK_Left, 0x4B, true},
    {vk::Up, XK_Up, 0x48, true},
    {vk::Right, XK_Right, 0x4D, true},
    {vk::Down, XK_Down, 0x50, true},
    {vk::Select, XK_Select, 0, false},
    {vk::Execute, XK_Execute, 0, false},
    {vk::Snapshot, XK_Print, 0x37, true},
    {vk::Insert, XK_Insert, 0x52, true},
    {vk::Delete, XK_Delete, 0x53, true},
    {vk::Help, XK_Help, 0, false},
    {vk::LWin, XK_Super_L, 0x5B, true},
    {vk::RWin, XK_Super_R, 0x5C, true},
    {vk::Apps, XK_Menu, 0x5D, true},
    {vk::Multiply, XK_KP_Multiply, 0x37, false},
    {vk::Add, XK_KP_Add, 0x4E, false},
    {vk::Separator, XK_KP_Separator, 0, false},
    {vk::Subtract, XK_KP_Subtract, 0x4A, false},
    {vk::Decimal, XK_KP_Decimal, 0x53, false},
    {vk::Divide, XK_KP_Divide, 0x35, true},
    {vk::NumLock, XK_Num_Lock, 0x45, true},
    {vk::Scroll, XK_Scroll_Lock, 0x46, false},
    {vk::LShift, XK_Shift_L, 0x2A, false},
    {vk::RShift, XK_Shift_R, 0x36, false},
    {vk::LControl, XK_Control_L, 0x1D, false},
    {vk::RControl, XK_Control_R, 0x1D, true},
    {vk::LMenu, XK_Alt_L, 0x38, false},
    {vk::RMenu, XK_Alt_R, 0x38, true},
    {vk::Oem1, XK_semicolon, 0x27, false},
    {vk::OemPlus, XK_equal, 0x0D, false},
    {vk::OemComma, XK_comma, 0x33, false},
    {vk::OemMinus, XK_minus, 0x0C, false},
    {vk::OemPeriod, XK_period, 0x34, false},
    {vk::Oem2, XK_slash, 0x35, false},
    {vk::Oem3, XK_grave, 0x29, false},
    {vk::Oem4, XK_bracketleft, 0x1A, false},
    {vk::Oem5, XK_backslash, 0x2B, false},
    {vk::Oem6, XK_bracketright, 0x1B, false},
    {vk::Oem7, XK_apostrophe, 0x28, false},
    {vk::Oem102, XK_less, 0x56, false},
};

// Keysyms that only recording meets: the other key of a pair, or a key's second name.
struct KeysymAlias {
    uint32_t keysym;
    uint32_t virtualKey;
};
constexpr KeysymAlias kAliases[] = {
    {XK_Shift_R, vk::Shift},
    {XK_Control_R, vk::Control},
    {XK_Alt_R, vk::Menu},
    {XK_Meta_L, vk::Menu},
    {XK_Meta_R, vk::Menu},
    {XK_ISO_Level3_Shift, vk::Menu},
    {XK_ISO_Left_Tab, vk::Tab},
    {XK_KP_Enter, vk::Return},
    {XK_KP_Begin, vk::Clear},
    {XK_KP_Home, vk::Home},
    {XK_KP_Up, vk::Up},
    {XK_KP_Prior, vk::Prior},
    {XK_KP_Left, vk::Left},
    {XK_KP_Right, vk::Right},
    {XK_KP_End, vk::End},
    {XK_KP_Down, vk::Down},
    {XK_KP_Next, vk::Next},
    {XK_KP_Insert, vk::Insert},
    {XK_KP_Delete, vk::Delete},
    {XK_Sys_Req, vk::Snapshot},
};

// Set-1 scan codes of the letters A..Z and the digits 0..9 of a US keyboard.
constexpr uint8_t kLetterScanCodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
constexpr uint8_t kDigitScanCodes[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
constexpr uint8_t kNumpadScanCodes[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
constexpr uint8_t kFunctionScanCodes[24] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58,
    0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x76};

bool InRange(uint32_t value, uint32_t first, uint32_t count)
{
    return value >= first && value < first + count;
}

} // namespace

uint32_t KeysymForVirtualKey(uint32_t virtualKey)
{
    if (InRange(virtualKey, vk::KeyA, 26))
        return XK_a + (virtualKey - vk::KeyA);
    if (InRange(virtualKey, vk::Key0, 10))
        return XK_0 + (virtualKey - vk::Key0);
    if (InRange(virtualKey, vk::Numpad0, 10))
        return XK_KP_0 + (virtualKey - vk::Numpad0);
    if (InRange(virtualKey, vk::F1, 24))
        return XK_F1 + (virtualKey - vk::F1);
    for (const KeyRow &row : kKeys) {
        if (row.virtualKey == virtualKey)
            return row.keysym;
    }
    return 0;
}

uint32_t VirtualKeyForKeysym(uint32_t keysym)
{
    if (InRange(keysym, XK_a, 26))
        return vk::KeyA + (keysym - XK_a);
    if (InRange(keysym, XK_A, 26))
        return vk::KeyA + (keysym - XK_A);
    if (InRange(keysym, XK_0, 10))
        return vk::Key0 + (keysym - XK_0);
    if (InRange(keysym, XK_KP_0, 10))
        return vk::Numpad0 + (keysym - XK_KP_0);
    if (InRange(keysym, XK_F1, 24))
        return vk::F1 + (keysym - XK_F1);
    for (const KeysymAlias &alias : kAliases) {
        if (alias.keysym == keysym)
            return alias.virtualKey;
    }
    for (const KeyRow &row : kKeys) {
        if (row.keysym == keysym)
            return row.virtualKey;
    }
    return 0;
}

ScanCode ScanCodeForVirtualKey(uint32_t virtualKey)
{
    if (InRange(virtualKey, vk::KeyA, 26))
        return {kLetterScanCodes[virtualKey - vk::KeyA], false};
    if (InRange(virtualKey, vk::Key0, 10))
        return {kDigitScanCodes[virtualKey - vk::Key0], false};
    if (InRange(virtualKey, vk::Numpad0, 10))
        return {kNumpadScanCodes[virtualKey - vk::Numpad0], false};
    if (InRange(virtualKey, vk::F1, 24))
        return {kFunctionScanCodes[virtualKey - vk::F1], false};
    for (const KeyRow &row : kKeys) {
        if (row.virtualKey == virtualKey)
            return {row.scanCode, row.extended};
    }
    return {};
}

bool IsExtendedKeysym(uint32_t keysym)
{
    switch (keysym) {
    case XK_Control_R:
    case XK_Alt_R:
    case XK_ISO_Level3_Shift:
    case XK_KP_Enter:
    case XK_KP_Divide:
        return true;
    default:
        break;
    }
    const uint32_t key = VirtualKeyForKeysym(keysym);
    // Keypad keys with Num Lock off name the same virtual keys as the grey keys, but
    // are not extended.
    if (keysym >= XK_KP_Space && keysym <= XK_KP_9)
        return false;
    return key != vk::Shift && key != vk::Control && key != vk::Menu && ScanCodeForVirtualKey(key).extended;
}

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
