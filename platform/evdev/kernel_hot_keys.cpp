#include "kernel_hot_keys.h"

#include "platform/x11/key_mapping.h"

#include <xkbcommon/xkbcommon.h>

namespace tavrik::platform::evdev {

namespace {

constexpr uint32_t kModifierFlags = HotKeyFlag::Shift | HotKeyFlag::Ctrl | HotKeyFlag::Alt;

} // namespace

KernelHotKeys::KernelHotKeys(std::unique_ptr<KernelInputWatch> watch, std::unique_ptr<Keymap> keymap)
    : m_watch(std::move(watch)), m_keymap(std::move(keymap)), m_follower(*m_keymap)
{ }

uint8_t KernelHotKeys::keycodeOf(uint32_t virtualKey) const
{
    const uint32_t keysym = x11::KeysymForVirtualKey(virtualKey);
    if (keysym == 0)
        return 0;
    xkb_keymap *keymap = m_keymap->get();
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap) && code < 256;
         ++code) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, code, 0);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t *syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &syms) > 0 && syms[0] == keysym)
                return static_cast<uint8_t>(code);
        }
    }
    return 0;
}

HotKeyResult KernelHotKeys::probe(uint32_t virtualKey, uint32_t flags)
{
    const uint8_t keycode = keycodeOf(virtualKey);
    if (keycode == 0)
        return {false, kHotKeyNotOnKeyboard};
    for (const auto &[id, key] : m_keys) {
        if (key.keycode == keycode && (key.flags & kModifierFlags) == (flags & kModifierFlags))
            return {false, kHotKeyAlreadyRegistered};
    }
    return {true, {}};
}

HotKeyResult KernelHotKeys::registerHotKey(int id, uint32_t virtualKey, uint32_t flags)
{
    unregisterHotKey(id);
    HotKeyResult result = probe(virtualKey, flags);
    if (result.registered)
        m_keys[id] = Key{keycodeOf(virtualKey), flags};
    return result;
}

void KernelHotKeys::unregisterHotKey(int id)
{
    m_keys.erase(id);
}

void KernelHotKeys::processEvents()
{
    std::vector<int> pressed;
    m_watch->process([&](const DeviceInfo & /*device*/, const input_event &event) {
        if (event.type != EV_KEY)
            return;
        const std::optional<FollowedKey> key = m_follower.key(event.code, event.value);
        if (!key || !key->press || key->repeat)
            return;
        for (const auto &[id, wanted] : m_keys) {
            const uint32_t modifiers = wanted.flags & kModifierFlags;
            const bool anyOthers = (wanted.flags & HotKeyFlag::AnyOtherModifiers) != 0;
            if (wanted.keycode == key->keycode &&
                (key->modifiers == modifiers || (anyOthers && (key->modifiers & modifiers) == modifiers)))
                pressed.push_back(id);
        }
    });
    // The handler may change the keys; it is called once the events are through.
    for (const int id : pressed) {
        if (m_handler)
            m_handler(id);
    }
}

} // namespace tavrik::platform::evdev
