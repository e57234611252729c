#include "display.h"

#include <cstdlib>
#include <initializer_list>

namespace tavrik::platform {

bool DisplayAvailable()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

bool IsWaylandSession(const char *waylandDisplay, const char *sessionType)
{
    return (waylandDisplay != nullptr && *waylandDisplay != '\0') ||
        (sessionType != nullptr && std::string_view(sessionType) == "wayland");
}

bool WaylandSession()
{
    return IsWaylandSession(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
}

} // namespace tavrik::platform
