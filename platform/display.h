// Whether a window can be shown at all: the small programs that only ever show one box
// write their text to standard error instead when there is no display.
#pragma once

namespace tavrik::platform {

// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool DisplayAvailable();

} // namespace tavrik::platform
