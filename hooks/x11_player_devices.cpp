#include "x11_player_devices.h"

#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_window_services.h"
#include "x11_input_sink.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tavrik::hooks {

std::unique_ptr<X11PlayerDevices> X11PlayerDevices::open()
{
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    if (display == nullptr)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor) == 0)
        return nullptr;
    std::unique_ptr<platform::x11::X11Keyboard> keyboard = platform::x11::X11Keyboard::open(display.get());
    if (keyboard == nullptr)
        return nullptr;
    // The player's own events must not wait for another client's grab of the server.
    XTestGrabControl(display.get(), True);
    return std::unique_ptr<X11PlayerDevices>(new X11PlayerDevices(std::move(display), std::move(keyboard)));
}

X11PlayerDevices::X11PlayerDevices(
    platform::x11::DisplayPtr display, std::unique_ptr<platform::x11::X11Keyboard> keyboard)
    : m_display(std::move(display)), m_keyboard(std::move(keyboard)),
      m_sink(std::make_unique<X11InputSink>(m_display.get()))
{ }

// The sink and the keyboard go before the connection they use.
X11PlayerDevices::~X11PlayerDevices()
{
    m_sink.reset();
    m_keyboard.reset();
}

InputSink &X11PlayerDevices::sink()
{
    return *m_sink;
}

platform::x11::KeyboardAccess &X11PlayerDevices::keyboard()
{
    return *m_keyboard;
}

std::unique_ptr<platform::WindowServices> X11PlayerDevices::windows()
{
    return std::make_unique<platform::x11::X11WindowServices>(m_display.get());
}

void X11PlayerDevices::bell()
{
    XBell(m_display.get(), 0);
    XFlush(m_display.get());
}

} // namespace tavrik::hooks
