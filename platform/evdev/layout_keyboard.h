// The keyboard as playback through a virtual device sees it: the user's layout compiled
// from names (keymap.h), fixed for the whole playback. The compositor owns the keymap, so
// unlike on X11 no spare key can be bound to a character the layout lacks: such characters
// are refused, and the refusal is kept so that the player says which characters were not
// typed instead of losing them silently.
#pragma once

#include "keymap.h"
#include "platform/x11/keyboard_access.h"

#include <memory>
#include <set>
#include <string>

namespace tavrik::platform::evdev {

class LayoutKeyboard final : public x11::KeyboardAccess {
public:
    // `keymap` must outlive the keyboard. The group is the first of the layout and no
    // lock is on: the kernel's devices do not say what the compositor made of them.
    explicit LayoutKeyboard(const Keymap &keymap);

    [[nodiscard]] const x11::KeyboardLayout &layout() const override { return m_layout; }
    // Binds nothing; notes the characters as refused.
    size_t bind(const std::vector<x11::KeyMeaning> &meanings) override;
    void refresh() override { }
    // No key of the user's is known to be down.
    [[nodiscard]] std::vector<uint8_t> keysDown() override { return {}; }

    // The characters no key of the layout types, met so far.
    [[nodiscard]] const std::set<char32_t> &refused() const { return m_refused; }

private:
    x11::KeyboardLayout m_layout;
    std::set<char32_t> m_refused;
};

// The sentence that tells the user which characters the layout lacks and that the macro
// was therefore not played; empty when nothing was refused.
std::string RefusalText(const std::set<char32_t> &refused, const std::string &layoutNames);

} // namespace tavrik::platform::evdev
