// Where the player's input goes: key codes, buttons and pointer moves, and a sync. The X11
// sink sends them with XTEST; tests use a sink that records them.
#pragma once

#include <cstdint>

namespace tavrik::hooks {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void key(uint8_t keycode, bool press) = 0;
    virtual void button(unsigned int button, bool press) = 0;
    virtual void move(int x, int y) = 0;
    // Hands everything sent so far to the display; with `wait`, also waits until the
    // display has handled it.
    virtual void sync(bool wait) = 0;
};

} // namespace tavrik::hooks
