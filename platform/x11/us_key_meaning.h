// What a key of a macro means. Macro files hold Windows virtual keys of a US keyboard; a
// key event means the character (or the function key) that the US keyboard gives for
// that virtual key with the Shift state of that moment. Playback types that meaning on
// whatever layout is active, and recording turns what was typed back into the US key that
// means it, so macros move between layouts. A character no US key gives travels as the
// packet key (as Windows does for Unicode input) with its code point above the key byte.
#pragma once

#include "contract/virtual_keys.h"

#include <cstdint>
#include <optional>

namespace tavrik::platform::x11 {

// The packet key: paramL = 0xE7 | code point << 8.
inline constexpr uint32_t kPacketKey = contract::vk::Packet;

struct KeyMeaning {
    // The X keysym of the key or character; 0 for none.
    uint32_t keysym = 0;
    // The character typed, 0 for keys that type none (Tab, Enter and Backspace included:
    // they are matched by keysym).
    char32_t character = 0;
    // Keypad keys are matched by keysym first, then by character.
    bool keypad = false;
    bool operator==(const KeyMeaning &) const = default;
};

// The meaning of a virtual key with or without Shift on a US keyboard; nothing for key 0,
// the modifiers and keys without an X keysym.
std::optional<KeyMeaning> UsMeaning(uint32_t virtualKey, bool shift);
// The meaning of the paramL of a key event (the packet key's code point included).
std::optional<KeyMeaning> MeaningOfKeyParam(uint32_t paramL, bool shift);
// The meaning of a character: the keysym X gives it.
KeyMeaning CharacterMeaning(char32_t character);

// The US key that types a character or key: the virtual key and whether Shift belongs to
// it. `shiftMatters` is false for keys whose meaning Shift does not change (function
// keys, Space, the keypad): the Shift state held stays as it is. The packet key carries
// characters no US key types.
struct UsKey {
    uint32_t virtualKey = 0;
    bool shift = false;
    bool shiftMatters = false;
    char32_t packet = 0;
    bool operator==(const UsKey &) const = default;
};

// The US key for a keysym, nothing for keysyms that stand for no key of a macro (dead
// keys, level and group switches, keysyms without a character or key).
std::optional<UsKey> UsKeyForKeysym(uint32_t keysym);

// The paramL of a key event for a US key (the packet key with its code point).
uint32_t KeyParamOf(const UsKey &key);

} // namespace tavrik::platform::x11
