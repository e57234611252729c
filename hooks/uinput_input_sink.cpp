#include "uinput_input_sink.h"

#include "platform/evdev/keymap.h"

#include <linux/input.h>

namespace tavrik::hooks {

void UinputInputSink::key(uint8_t keycode, bool press)
{
    if (keycode >= platform::evdev::kXkbKeycodeOffset)
        m_writer.key(static_cast<uint16_t>(keycode - platform::evdev::kXkbKeycodeOffset), press);
}

void UinputInputSink::button(unsigned int button, bool press)
{
    switch (button) {
    case 1:
        m_writer.button(BTN_LEFT, press);
        break;
    case 2:
        m_writer.button(BTN_MIDDLE, press);
        break;
    case 3:
        m_writer.button(BTN_RIGHT, press);
        break;
    case 4:
    case 5:
        if (press)
            m_writer.wheel(button == 4 ? 1 : -1);
        break;
    default:
        break;
    }
}

void UinputInputSink::move(int x, int y)
{
    m_writer.moveTo(x, y);
}

} // namespace tavrik::hooks
