// A pointer of Tavrik's own on a wlroots compositor (the virtual-pointer protocol):
// absolute moves over the whole desktop, buttons with X's numbering (1 left, 2 middle,
// 3 right, 4 and 5 the wheel up and down).
#pragma once

#include "wayland_connection.h"

#include <memory>

struct zwlr_virtual_pointer_v1;

namespace tavrik::platform::wayland {

class VirtualPointer {
public:
    // Null when the compositor offers no virtual pointer.
    static std::unique_ptr<VirtualPointer> create(WaylandConnection &connection);
    ~VirtualPointer();
    VirtualPointer(const VirtualPointer &) = delete;
    VirtualPointer &operator=(const VirtualPointer &) = delete;

    void move(int x, int y);
    void button(unsigned int button, bool press);

private:
    VirtualPointer(WaylandConnection &connection, zwlr_virtual_pointer_v1 *pointer);

    WaylandConnection &m_connection;
    zwlr_virtual_pointer_v1 *m_pointer;
    DesktopArea m_area;
};

} // namespace tavrik::platform::wayland
