// What the player needs of a keyboard, apart from any display: the X11 keyboard
// (x11_keyboard.h) implements it, and tests give a layout compiled from names.
#pragma once

#include "keyboard_layout.h"

#include <cstdint>
#include <vector>

namespace tavrik::platform::x11 {

class KeyboardAccess {
public:
    virtual ~KeyboardAccess() = default;
    [[nodiscard]] virtual const KeyboardLayout &layout() const = 0;
    // Binds spare keys to the meanings in one keymap change; the number bound.
    virtual size_t bind(const std::vector<KeyMeaning> &meanings) = 0;
    // Reads the group and locks again (after the macro pressed a lock key).
    virtual void refresh() = 0;
    // The key codes that are down now.
    [[nodiscard]] virtual std::vector<uint8_t> keysDown() = 0;
};

} // namespace tavrik::platform::x11
