// Whether a window can be shown at all, and on what kind of desktop session: the small
// programs that only ever show one box write their text to standard error instead when
// there is no display.
#pragma once

#include "platform/translation.h"

#include <string_view>

namespace tavrik::platform {

// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool DisplayAvailable();

// A Wayland session: `waylandDisplay` (WAYLAND_DISPLAY) is set, or `sessionType`
// (XDG_SESSION_TYPE) is "wayland". Either may be null.
bool IsWaylandSession(const char *waylandDisplay, const char *sessionType);
// The same, of this process's environment.
bool WaylandSession();

// What Tavrik can do on a Wayland session that offers it no way in (app/input_backend.h),
// said at start on standard error and once in the window. One line: it goes to standard
// error as it is.
inline constexpr const char *kWaylandSessionText = TAVRIK_TRANSLATABLE("platform",
    "This is a Wayland session that gives Tavrik no way in, so it runs here through XWayland. What works: the "
    "macro list and the editor, macro files, mail, and playing into and recording from X11 programs. What does "
    "not: seeing, activating, typing into or recording from native Wayland programs, and hot keys outside X11 "
    "programs. To enable it all, an administrator runs: sudo systemctl enable --now tavrik-inputd.socket");

} // namespace tavrik::platform
