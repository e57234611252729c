#include "player_devices.h"

#include "contract/tavrik_hooks.h"
#include "wayland_player_devices.h"
#include "x11_player_devices.h"

namespace tavrik::hooks {

std::unique_ptr<PlayerDevices> OpenPlayerDevices(int backend)
{
    switch (backend) {
    case TK_INPUT_X11:
        return X11PlayerDevices::open();
    case TK_INPUT_WLROOTS:
        return WaylandPlayerDevices::open();
    default:
        return nullptr;
    }
}

} // namespace tavrik::hooks
