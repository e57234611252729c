#include "raw_input_display.h"

#include <X11/extensions/XInput2.h>

namespace tavrik::hooks {

platform::x11::DisplayPtr OpenRawInputDisplay(int &opcode)
{
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    if (display == nullptr)
        return nullptr;
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (XQueryExtension(display.get(), "XInputExtension", &opcode, &event, &error) == 0 ||
        XIQueryVersion(display.get(), &major, &minor) != Success)
        return nullptr;
    return display;
}

} // namespace tavrik::hooks
