// A keyboard of Tavrik's own on a wlroots compositor (the virtual-keyboard protocol). It
// uploads its own keymap, a US layout with the characters playback needs bound to keys
// that type nothing, so every character is typed by meaning whatever the user's layout,
// which stays untouched. The compositor does not work out the modifiers of a virtual
// keyboard; this one follows its keys with xkbcommon and states them after every change.
#pragma once

#include "keymap_text.h"
#include "platform/x11/keyboard_access.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct zwp_virtual_keyboard_v1;

namespace tavrik::platform::wayland {

class WaylandConnection;

class VirtualKeyboard final : public x11::KeyboardAccess {
public:
    // Null when the compositor offers no virtual keyboard or the keymap cannot be made.
    static std::unique_ptr<VirtualKeyboard> create(WaylandConnection &connection);
    ~VirtualKeyboard() override;
    VirtualKeyboard(const VirtualKeyboard &) = delete;
    VirtualKeyboard &operator=(const VirtualKeyboard &) = delete;

    [[nodiscard]] const x11::KeyboardLayout &layout() const override { return *m_layout; }
    size_t bind(const std::vector<x11::KeyMeaning> &meanings) override;
    void refresh() override;
    [[nodiscard]] std::vector<uint8_t> keysDown() override;

    // Presses or releases a key (an xkb key code) and states the modifiers that follow.
    void key(uint8_t keycode, bool press);
    // How many keymaps this keyboard uploaded.
    [[nodiscard]] unsigned keymapUploads() const { return m_uploads; }

private:
    VirtualKeyboard(WaylandConnection &connection, xkb_context *context, xkb_keymap *base);
    bool upload();
    // Tells the compositor the modifiers, when they changed or `always`.
    void stateModifiers(bool always);

    WaylandConnection &m_connection;
    xkb_context *m_context;
    xkb_keymap *m_base;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    std::unique_ptr<x11::KeyboardLayout> m_layout;
    std::vector<uint8_t> m_spare;
    // Bindings in the order they were made, oldest first: reused when no spare key is left.
    std::vector<KeyBinding> m_bindings;
    std::set<uint8_t> m_down;
    uint32_t m_modifiers[4] = {};
    unsigned m_uploads = 0;
};

} // namespace tavrik::platform::wayland
