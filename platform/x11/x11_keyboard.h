// The keyboard of an X display as playback needs it: the active layout (read with
// xkbcommon from the server's keymap, with the group and locks in effect), binding
// characters the layout lacks to spare key codes, and which keys are down.
#pragma once

#include "keyboard_access.h"
#include "keyboard_layout.h"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _XDisplay Display;
struct xkb_context;

namespace tavrik::platform::x11 {

class X11Keyboard final : public KeyboardAccess {
public:
    // Null when the display has no usable keyboard extension.
    static std::unique_ptr<X11Keyboard> open(Display *display);
    ~X11Keyboard() override;

    [[nodiscard]] const KeyboardLayout &layout() const override { return *m_layout; }
    size_t bind(const std::vector<KeyMeaning> &meanings) override;
    void refresh() override;
    [[nodiscard]] std::vector<uint8_t> keysDown() override;
    // How many keymap changes this keyboard made.
    [[nodiscard]] unsigned keymapChanges() const { return m_keymapChanges; }

private:
    X11Keyboard(Display *display, xkb_context *context, int32_t device);
    bool load();

    Display *m_display;
    xkb_context *m_context;
    int32_t m_device;
    std::unique_ptr<KeyboardLayout> m_layout;
    // Key codes bound here, oldest first: reused when no spare key is left.
    std::vector<uint8_t> m_bound;
    unsigned m_keymapChanges = 0;
};

// The group and locked modifiers of the display's core keyboard.
LayoutState CurrentLayoutState(Display *display);

} // namespace tavrik::platform::x11
