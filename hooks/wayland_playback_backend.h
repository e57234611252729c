// Playback on a wlroots compositor: a virtual keyboard with a keymap of its own and a
// virtual pointer, on a connection of the player's own; the windows through the
// foreign-toplevel list.
#pragma once

#include "tolk_player.h"

namespace tavrik::platform::wayland {
class WaylandConnection;
class VirtualKeyboard;
class VirtualPointer;
} // namespace tavrik::platform::wayland

namespace tavrik::hooks {

// Keys to the virtual keyboard, buttons and moves to the virtual pointer. Every event is
// handed to the compositor at once: the connection's buffer is small, and a request that
// finds it full would end the connection.
class WaylandInputSink final : public InputSink {
public:
    WaylandInputSink(platform::wayland::WaylandConnection &connection, platform::wayland::VirtualKeyboard &keyboard,
        platform::wayland::VirtualPointer *pointer);
    void key(uint8_t keycode, bool press) override;
    void button(unsigned int button, bool press) override;
    void move(int x, int y) override;
    void sync(bool wait) override;

private:
    platform::wayland::WaylandConnection &m_connection;
    platform::wayland::VirtualKeyboard &m_keyboard;
    platform::wayland::VirtualPointer *m_pointer;
};

class WaylandPlaybackBackend final : public PlaybackBackend {
public:
    // Null when no compositor answers or it offers no virtual keyboard.
    static std::unique_ptr<WaylandPlaybackBackend> open();
    ~WaylandPlaybackBackend() override;
    WaylandPlaybackBackend(const WaylandPlaybackBackend &) = delete;
    WaylandPlaybackBackend &operator=(const WaylandPlaybackBackend &) = delete;

    InputSink &sink() override { return *m_sink; }
    platform::x11::KeyboardAccess &keyboard() override;
    // Opened at the first Activate; null when the compositor has no foreign-toplevel list.
    platform::WindowServices *windows() override;
    // Wayland has no bell of its own: nothing sounds.
    void bell() override { }

private:
    WaylandPlaybackBackend() = default;

    std::unique_ptr<platform::wayland::WaylandConnection> m_connection;
    std::unique_ptr<platform::wayland::VirtualKeyboard> m_keyboard;
    std::unique_ptr<platform::wayland::VirtualPointer> m_pointer;
    std::unique_ptr<WaylandInputSink> m_sink;
    std::unique_ptr<platform::WindowServices> m_windows;
    bool m_windowsOpened = false;
};

} // namespace tavrik::hooks
