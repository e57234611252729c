// The player's input sent to an X display with XTEST. Every key, button and position is
// noted first (InjectedEvents), so that a recording running at the same time leaves the
// player's own input out.
#pragma once

#include "input_sink.h"

typedef struct _XDisplay Display;

namespace tavrik::hooks {

class X11InputSink final : public InputSink {
public:
    explicit X11InputSink(Display *display) : m_display(display) { }
    void key(uint8_t keycode, bool press) override;
    void button(unsigned int button, bool press) override;
    void move(int x, int y) override;
    void sync(bool wait) override;

private:
    Display *m_display;
};

} // namespace tavrik::hooks
