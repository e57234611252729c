// Windows virtual keys and their X counterparts. Events keep virtual keys so that macro
// files stay interchangeable; these tables turn them into X keysyms for replay and back
// for recording. Scan codes come from the key-name table (platform/key_names.h).
#pragma once

#include <array>
#include <cstdint>

typedef struct _XDisplay Display;

namespace tavrik::platform::x11 {

// The keysym that types the key without modifiers, or 0 for a key X has no keysym for.
uint32_t KeysymForVirtualKey(uint32_t virtualKey);
// The virtual key of a keysym, or 0 when none stands for it. Left and right Shift, Ctrl
// and Alt give the generic keys 16, 17 and 18, as Windows key messages do.
uint32_t VirtualKeyForKeysym(uint32_t keysym);
// True for a keysym that only the right-hand or extended key of a pair produces.
bool IsExtendedKeysym(uint32_t keysym);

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
