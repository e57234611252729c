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

} // namespace tavrik::platform
