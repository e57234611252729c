// A connection to a Wayland compositor with the globals Tavrik uses bound: the seat, the
// outputs (for the size of the desktop) and the wlroots protocols of input and windows.
// One thread uses a connection at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_output;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace tavrik::platform::wayland {

// The desktop as the outputs lay it out, in the compositor's logical pixels.
struct DesktopArea {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The time stamp of an input event: milliseconds of the monotonic clock.
[[nodiscard]] uint32_t EventMilliseconds();

class WaylandConnection {
public:
    // Null when no compositor answers at the WAYLAND_DISPLAY of the environment.
    static std::unique_ptr<WaylandConnection> open();
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection &) = delete;
    WaylandConnection &operator=(const WaylandConnection &) = delete;

    [[nodiscard]] wl_display *display() const { return m_display; }
    [[nodiscard]] wl_seat *seat() const { return m_seat; }
    [[nodiscard]] zwp_virtual_keyboard_manager_v1 *keyboardManager() const { return m_keyboardManager; }
    [[nodiscard]] zwlr_virtual_pointer_manager_v1 *pointerManager() const { return m_pointerManager; }
    [[nodiscard]] bool offersToplevels() const { return m_toplevelName != 0; }
    // Binds the foreign-toplevel list (once): the compositor announces every window at
    // once, so the caller adds its listener before the next round trip. Null when the
    // compositor offers none.
    zwlr_foreign_toplevel_manager_v1 *bindToplevelManager();
    [[nodiscard]] DesktopArea desktopArea() const;

    // Sends every request made so far, waiting while the compositor's socket is full;
    // false when the connection broke.
    bool flush();
    // Sends everything and handles every event until the compositor has answered.
    bool roundtrip();

    struct Output;

private:
    explicit WaylandConnection(wl_display *display);
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void globalRemove(void *data, wl_registry *registry, uint32_t name);

    wl_display *m_display;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *m_keyboardManager = nullptr;
    zwlr_virtual_pointer_manager_v1 *m_pointerManager = nullptr;
    zwlr_foreign_toplevel_manager_v1 *m_toplevelManager = nullptr;
    uint32_t m_toplevelName = 0;
    uint32_t m_toplevelVersion = 0;
    std::vector<std::unique_ptr<Output>> m_outputs;
};

} // namespace tavrik::platform::wayland
