#include "key_mapping.h"

#include "contract/virtual_keys.h"
#include "platform/us_key_names.h"

#include <X11/keysym.h>

namespace tavrik::platform::x11 {

namespace vk = contract::vk;

namespace {

struct KeyRow {
    uint32_t virtualKey;
    uint32_t keysym;
};

// One row per virtual key that a keysym types; the first row of a key is its keysym for
// replay. Letters and digits are handled by range below.
constexpr KeyRow kKeys[] = {
    {vk::Cancel, XK_Break},
    {vk::Back, XK_BackSpace},
    {vk::Tab, XK_Tab},
    {vk::Clear, XK_Clear},
    {vk::Return, XK_Return},
    {vk::Shift, XK_Shift_L},
    {vk::Control, XK_Control_L},
    {vk::Menu, XK_Alt_L},
    {vk::Pause, XK_Pause},
    {vk::Capital, XK_Caps_Lock},
    {vk::Escape, XK_Escape},
    {vk::Space, XK_space},
    {vk::Prior, XK_Prior},
    {vk::Next, XK_Next},
    {vk::End, XK_End},
    {vk::Home, XK_Home},
    {vk::Left, XK_Left},
    {vk::Up, XK_Up},
    {vk::Right, XK_Right},
    {vk::Down, XK_Down},
    {vk::Select, XK_Select},
    {vk::Execute, XK_Execute},
    {vk::Snapshot, XK_Print},
    {vk::Insert, XK_Insert},
    {vk::Delete, XK_Delete},
    {vk::Help, XK_Help},
    {vk::LWin, XK_Super_L},
    {vk::RWin, XK_Super_R},
    {vk::Apps, XK_Menu},
    {vk::Multiply, XK_KP_Multiply},
    {vk::Add, XK_KP_Add},
    {vk::Separator, XK_KP_Separator},
    {vk::Subtract, XK_KP_Subtract},
    {vk::Decimal, XK_KP_Decimal},
    {vk::Divide, XK_KP_Divide},
    {vk::NumLock, XK_Num_Lock},
    {vk::Scroll, XK_Scroll_Lock},
    {vk::LShift, XK_Shift_L},
    {vk::RShift, XK_Shift_R},
    {vk::LControl, XK_Control_L},
    {vk::RControl, XK_Control_R},
    {vk::LMenu, XK_Alt_L},
    {vk::RMenu, XK_Alt_R},
    {vk::Oem1, XK_semicolon},
    {vk::OemPlus, XK_equal},
    {vk::OemComma, XK_comma},
    {vk::OemMinus, XK_minus},
    {vk::OemPeriod, XK_period},
    {vk::Oem2, XK_slash},
    {vk::Oem3, XK_grave},
    {vk::Oem4, XK_bracketleft},
    {vk::Oem5, XK_backslash},
    {vk::Oem6, XK_bracketright},
    {vk::Oem7, XK_apostrophe},
    {vk::Oem102, XK_less},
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
    if (key == vk::Shift || key == vk::Control || key == vk::Menu)
        return false;
    const std::optional<ScanCode> scan = UsEnglishKeyNames().scanCodeOf(key);
    return scan && scan->extended;
}

} // namespace tavrik::platform::x11
