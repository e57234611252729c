// Writes playback's input to the kernel's virtual devices (uinput): a keyboard and an
// absolute pointer whose axes span the screen, as two descriptors (two devices, so that
// the compositor takes each for what it is). Every change goes out as one frame, the event
// and its SYN_REPORT. The descriptors may be anything that takes the records (a pipe in
// tests). A write that fails (the device was taken away) is kept as the writer's failure;
// later writes are not attempted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrik::platform::evdev {

class UinputWriter {
public:
    // Takes both descriptors.
    UinputWriter(int keyboardFd, int pointerFd);
    ~UinputWriter();
    UinputWriter(const UinputWriter &) = delete;
    UinputWriter &operator=(const UinputWriter &) = delete;

    // A kernel key code (KEY_*).
    void key(uint16_t code, bool press);
    // A kernel button code (BTN_LEFT, BTN_RIGHT, BTN_MIDDLE).
    void button(uint16_t code, bool press);
    // Wheel steps, away from the user when positive.
    void wheel(int steps);
    // A position on the screen (the pointer device's axes).
    void moveTo(int x, int y);

    [[nodiscard]] const std::optional<std::string> &failure() const { return m_failure; }

private:
    void frame(int fd, std::initializer_list<std::pair<uint16_t, std::pair<uint16_t, int32_t>>> events);

    int m_keyboard;
    int m_pointer;
    std::optional<std::string> m_failure;
};

} // namespace tavrik::platform::evdev
