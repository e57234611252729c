// The player's input written to the kernel's virtual devices (platform/evdev/uinput_writer.h)
// on sessions where no display server takes synthetic input (Wayland without the wlroots
// protocols). Key codes are xkb's (the kernel's plus 8); X button numbers become the
// kernel's buttons, 4 and 5 wheel steps.
#pragma once

#include "input_sink.h"
#include "platform/evdev/uinput_writer.h"

namespace tavrik::hooks {

class UinputInputSink final : public InputSink {
public:
    explicit UinputInputSink(platform::evdev::UinputWriter &writer) : m_writer(writer) { }
    void key(uint8_t keycode, bool press) override;
    void button(unsigned int button, bool press) override;
    void move(int x, int y) override;
    // The kernel takes each frame as it is written; nothing waits in between.
    void sync(bool /*wait*/) override { }

private:
    platform::evdev::UinputWriter &m_writer;
};

} // namespace tavrik::hooks
