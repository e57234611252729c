// Reads the keys typed on an X display as US key events (us_key_translation.h): follows
// the keyboard's state (levels, locks, group) with xkbcommon from the raw key events, so
// that each press gives the keysym it typed, and reads the keymap again when it changes.
#pragma once

#include "us_key_translation.h"

#include <array>
#include <memory>
#include <vector>

typedef struct _XDisplay Display;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace tavrik::platform::x11 {

class TypedKeyReader {
public:
    // Null when the display has no usable keyboard extension. Selects the keymap-change
    // notifications on the connection; `isKeymapChange` tells them apart.
    static std::unique_ptr<TypedKeyReader> open(Display *display);
    ~TypedKeyReader();
    TypedKeyReader(const TypedKeyReader &) = delete;
    TypedKeyReader &operator=(const TypedKeyReader &) = delete;

    // A key went down or up: the US key events it makes.
    std::vector<UsKeyEvent> key(uint8_t keycode, bool press);
    // A key event that is not recorded (Tavrik's own playback): only the state follows it.
    void track(uint8_t keycode, bool press);
    // Before a mouse event: the Shift held goes with it.
    std::vector<UsKeyEvent> beforePointer() { return m_translator.beforePointer(); }

    // True for an X event of type `type` that says the keymap changed; read it again then.
    [[nodiscard]] bool isKeymapChange(int type) const { return type == m_eventBase; }
    void reload();
    // After a while without key events: the keys the server holds now are taken as gone
    // down or up (their events dropped), and the locks and group are the server's again.
    void catchUp();
    [[nodiscard]] bool held(uint8_t keycode) const { return m_held[keycode]; }

private:
    TypedKeyReader(Display *display, xkb_context *context, int32_t device, int eventBase);
    // A state of `keymap` with the server's locks and group and the keys this reader holds.
    [[nodiscard]] xkb_state *stateFor(xkb_keymap *keymap) const;
    void readHeldKeys(std::array<bool, 256> &held) const;

    Display *m_display;
    xkb_context *m_context;
    int32_t m_device;
    int m_eventBase;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr;
    // The keys down as the events read so far say, by key code.
    std::array<bool, 256> m_held{};
    UsKeyTranslator m_translator;
};

} // namespace tavrik::platform::x11
