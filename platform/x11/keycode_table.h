// The keycodes of a display, read through its X connection; the tables that need none are
// key_mapping.h's.
#pragma once

#include <array>
#include <cstdint>

typedef struct _XDisplay Display;

namespace tavrik::platform::x11 {

// The keyboard mapping of one display, read once: keycode to virtual key through the
// unshifted keysym of each keycode, and virtual key to the first keycode that types it.
class KeycodeTable {
public:
    explicit KeycodeTable(Display *display);
    // 0 when no keycode of this display types the key.
    [[nodiscard]] uint8_t keycodeFor(uint32_t virtualKey) const;
    // 0 when the keycode stands for no virtual key.
    [[nodiscard]] uint32_t virtualKeyFor(uint8_t keycode) const;
    [[nodiscard]] bool isExtended(uint8_t keycode) const;

private:
    std::array<uint8_t, 256> m_keycodeOfKey{};
    std::array<uint8_t, 256> m_keyOfKeycode{};
    std::array<bool, 256> m_extended{};
};

} // namespace tavrik::platform::x11
