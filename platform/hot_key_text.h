// The text of a hot key ("Ctrl + Alt + A") and back. The flags are those of a hot-key
// edit control: Shift 1, Ctrl 2, Alt 4.
#pragma once

#include "key_names.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrik::platform {

namespace HotKeyFlag {
inline constexpr uint32_t Shift = 1;
inline constexpr uint32_t Ctrl = 2;
inline constexpr uint32_t Alt = 4;
// Only when registering a hot key: it fires whatever further modifiers are held (by the
// user or by a playing macro), and also while another program holds it. For the stop key.
inline constexpr uint32_t AnyOtherModifiers = 0x100;
} // namespace HotKeyFlag

struct HotKey {
    uint32_t virtualKey = 0;
    uint32_t flags = 0;

    bool operator==(const HotKey &) const = default;
};

// "Ctrl + ", "Alt + ", "Shift + " as the flags say, in that order, then the key's name.
std::string HotKeyToText(const KeyNames &keys, uint32_t virtualKey, uint32_t flags);

// The key and flags of a hot-key text. A key name that no key has gives virtual key 0;
// "Pause" (in any case) is always the Pause key.
HotKey HotKeyFromText(const KeyNames &keys, std::string_view text);

} // namespace tavrik::platform
