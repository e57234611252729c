// Recording by meaning: turns the keys pressed on any layout into the key events of a US
// keyboard that type the same (a German ";" is Shift and the comma key there, so it
// records as the US semicolon key without Shift; "@" records as Shift and 2). Shift is
// recorded where the US key needs it, not where the user pressed it: a Shift press shows
// only when a key pressed with it needs it, or when a key whose meaning Shift does not
// change (a function key, an arrow) or a mouse button goes with it. Keys that only select
// levels (AltGr) and dead keys record nothing. The caller says which keysym each press
// typed; releases go out as the key their press went out as.
#pragma once

#include "us_key_meaning.h"

#include <cstdint>
#include <vector>

namespace tavrik::platform::x11 {

struct UsKeyEvent {
    // 256/257, or 260/261 while Alt is held without Ctrl (as Windows sends them).
    uint32_t message = 0;
    // The virtual key, or the packet key with its code point.
    uint32_t paramL = 0;
    bool operator==(const UsKeyEvent &) const = default;
};

// A US key event as a recorded key message: paramL holds the virtual key with the US set-1
// scan code above it (the packet key keeps its code point), paramH is Windows' lParam of
// the key message.
struct RecordedKey {
    uint32_t message = 0;
    uint32_t paramL = 0;
    uint32_t paramH = 0;
    bool operator==(const RecordedKey &) const = default;
};
// `extended` is the key's extended flag; `wasDown` is its previous state (true for a
// repeat and for every release).
RecordedKey RecordedKeyOf(const UsKeyEvent &event, bool extended, bool wasDown);

class UsKeyTranslator {
public:
    // A key went down (`keysym` is what it typed with the levels in effect) or up.
    std::vector<UsKeyEvent> key(uint8_t keycode, uint32_t keysym, bool press);
    // Before a mouse event: the Shift the user holds goes with it.
    std::vector<UsKeyEvent> beforePointer();

private:
    void setShift(bool down, std::vector<UsKeyEvent> &out);
    void emit(bool press, uint32_t paramL, std::vector<UsKeyEvent> &out);

    bool m_shiftHeld = false; // Shift keys the user holds
    unsigned m_shiftKeysDown = 0;
    bool m_shiftRecorded = false; // Shift down as recorded
    bool m_altDown = false;
    bool m_ctrlDown = false;
    // What each key that is down recorded as (0: nothing).
    uint32_t m_recordedAs[256] = {};
};

} // namespace tavrik::platform::x11
