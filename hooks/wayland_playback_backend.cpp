#include "wayland_playback_backend.h"

#include "platform/wayland/virtual_keyboard.h"
#include "platform/wayland/virtual_pointer.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/wayland_window_services.h"

namespace tavrik::hooks {

WaylandInputSink::WaylandInputSink(platform::wayland::WaylandConnection &connection,
    platform::wayland::VirtualKeyboard &keyboard, platform::wayland::VirtualPointer *pointer)
    : m_connection(connection), m_keyboard(keyboard), m_pointer(pointer)
{ }

void WaylandInputSink::key(uint8_t keycode, bool press)
{
    m_keyboard.key(keycode, press);
    m_connection.flush();
}

void WaylandInputSink::button(unsigned int button, bool press)
{
    if (m_pointer == nullptr)
        return;
    m_pointer->button(button, press);
    m_connection.flush();
}

void WaylandInputSink::move(int x, int y)
{
    if (m_pointer == nullptr)
        return;
    m_pointer->move(x, y);
    m_connection.flush();
}

void WaylandInputSink::sync(bool wait)
{
    if (wait)
        m_connection.roundtrip();
    else
        m_connection.flush();
}

std::unique_ptr<WaylandPlaybackBackend> WaylandPlaybackBackend::open()
{
    std::unique_ptr<WaylandPlaybackBackend> devices(new WaylandPlaybackBackend());
    devices->m_connection = platform::wayland::WaylandConnection::open();
    if (devices->m_connection == nullptr)
        return nullptr;
    devices->m_keyboard = platform::wayland::VirtualKeyboard::create(*devices->m_connection);
    if (devices->m_keyboard == nullptr)
        return nullptr;
    // Without a virtual pointer the keys still play; mouse events are left out.
    devices->m_pointer = platform::wayland::VirtualPointer::create(*devices->m_connection);
    devices->m_sink =
        std::make_unique<WaylandInputSink>(*devices->m_connection, *devices->m_keyboard, devices->m_pointer.get());
    return devices;
}

// The sink, the pointer and the keyboard go before the connection they use.
WaylandPlaybackBackend::~WaylandPlaybackBackend()
{
    m_sink.reset();
    m_pointer.reset();
    m_keyboard.reset();
}

platform::x11::KeyboardAccess &WaylandPlaybackBackend::keyboard()
{
    return *m_keyboard;
}

platform::WindowServices *WaylandPlaybackBackend::windows()
{
    if (!m_windowsOpened) {
        m_windows = platform::wayland::WaylandWindowServices::open();
        m_windowsOpened = true;
    }
    return m_windows.get();
}

} // namespace tavrik::hooks
