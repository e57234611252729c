// Follows a keyboard from the kernel's key events with xkbcommon, so that each press gives
// the keysym it typed on the user's layout, and turns the keys into what Tavrik records
// and matches: the US key events that mean the same (us_key_translation.h) and the key's
// own virtual key with the Shift, Ctrl and Alt held, as hot keys name keys.
#pragma once

#include "keymap.h"
#include "platform/x11/us_key_translation.h"

#include <array>
#include <cstdint>
#include <vector>

struct xkb_state;

namespace tavrik::platform::evdev {

struct FollowedKey {
    // The xkb key code (the kernel's plus 8).
    uint8_t keycode = 0;
    // The virtual key of the key itself (its keysym without modifiers); 0 for none.
    uint32_t ownKey = 0;
    bool press = false;
    // The kernel's auto-repeat of a key that is down.
    bool repeat = false;
    bool extended = false;
    // HotKeyFlag values of the Shift, Ctrl and Alt held, this key's own press included.
    uint32_t modifiers = 0;
    // What the key means as US key events; recorded and matched as typed keys.
    std::vector<x11::UsKeyEvent> meaning;
};

class KeyFollower {
public:
    // `keymap` must outlive the follower.
    explicit KeyFollower(const Keymap &keymap);
    ~KeyFollower();
    KeyFollower(const KeyFollower &) = delete;
    KeyFollower &operator=(const KeyFollower &) = delete;

    // An EV_KEY event of a keyboard key (`value` 1 press, 0 release, 2 repeat). Nothing
    // for a release of a key that is not down.
    std::optional<FollowedKey> key(uint16_t code, int32_t value);
    // Before a mouse button: the Shift held goes with it.
    std::vector<x11::UsKeyEvent> beforePointer() { return m_translator.beforePointer(); }
    [[nodiscard]] uint32_t modifiers() const;

private:
    xkb_state *m_state;
    std::array<bool, 256> m_down{};
    x11::UsKeyTranslator m_translator;
};

// True for kernel key codes of keyboard keys (not mouse or joystick buttons).
bool IsKeyboardKey(uint16_t code);

} // namespace tavrik::platform::evdev
