#include "key_follower.h"

#include "platform/hot_key_text.h"
#include "platform/x11/key_mapping.h"

#include <linux/input.h>
#include <xkbcommon/xkbcommon.h>

namespace tavrik::platform::evdev {

bool IsKeyboardKey(uint16_t code)
{
    return code > KEY_RESERVED && code < BTN_MISC && code + kXkbKeycodeOffset < 256;
}

KeyFollower::KeyFollower(const Keymap &keymap) : m_state(xkb_state_new(keymap.get()))
{ }

KeyFollower::~KeyFollower()
{
    xkb_state_unref(m_state);
}

uint32_t KeyFollower::modifiers() const
{
    const auto active = [this](const char *name) {
        return xkb_state_mod_name_is_active(m_state, name, XKB_STATE_MODS_DEPRESSED) > 0;
    };
    uint32_t flags = 0;
    if (active(XKB_MOD_NAME_SHIFT))
        flags |= HotKeyFlag::Shift;
    if (active(XKB_MOD_NAME_CTRL))
        flags |= HotKeyFlag::Ctrl;
    if (active(XKB_MOD_NAME_ALT))
        flags |= HotKeyFlag::Alt;
    return flags;
}

std::optional<FollowedKey> KeyFollower::key(uint16_t code, int32_t value)
{
    if (!IsKeyboardKey(code) || m_state == nullptr)
        return std::nullopt;
    const auto xkbCode = static_cast<uint8_t>(code + kXkbKeycodeOffset);
    const bool press = value != 0;
    const bool wasDown = m_down[xkbCode];
    if (!press && !wasDown)
        return std::nullopt;
    FollowedKey followed;
    followed.keycode = xkbCode;
    followed.press = press;
    followed.repeat = press && wasDown;
    xkb_keymap *keymap = xkb_state_get_keymap(m_state);
    const xkb_keysym_t *syms = nullptr;
    const xkb_layout_index_t group = xkb_state_key_get_layout(m_state, xkbCode);
    if (xkb_keymap_key_get_syms_by_level(keymap, xkbCode, group, 0, &syms) > 0) {
        followed.ownKey = x11::VirtualKeyForKeysym(syms[0]);
        followed.extended = x11::IsExtendedKeysym(syms[0]);
    }
    const uint32_t keysym = press ? xkb_state_key_get_one_sym(m_state, xkbCode) : 0;
    // A repeat changes no state: xkb would count the key twice.
    if (!followed.repeat) {
        m_down[xkbCode] = press;
        xkb_state_update_key(m_state, xkbCode, press ? XKB_KEY_DOWN : XKB_KEY_UP);
    }
    followed.modifiers = modifiers();
    followed.meaning = m_translator.key(xkbCode, keysym, press);
    return followed;
}

} // namespace tavrik::platform::evdev
