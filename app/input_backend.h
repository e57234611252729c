// Which way Tavrik reaches the desktop's input and windows, chosen once at start from the
// session: X11 as it always was, or on a Wayland session the protocols of a wlroots
// compositor (virtual keyboard and pointer, foreign toplevels). A Wayland session that
// offers neither is told what does not work there.
#pragma once

#include <string>

namespace tavrik::app {

enum class InputBackend {
    X11,
    Wlroots,
    // A Wayland session whose compositor offers no way in.
    Unavailable,
};

// What decides the back end: the session's variables and what the compositor offers.
struct SessionFacts {
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType; // XDG_SESSION_TYPE
    bool wlrootsInput = false; // the compositor offers the virtual keyboard
};

// A Wayland session as platform::IsWaylandSession tells it (platform/display.h).
[[nodiscard]] InputBackend ChooseInputBackend(const SessionFacts &facts);

// The facts of this process's session; asks the compositor only on a Wayland session.
[[nodiscard]] SessionFacts ReadSessionFacts();

// The contract's number of the back end for the playback library (TK_INPUT_...).
[[nodiscard]] int PlaybackInputOf(InputBackend backend);

} // namespace tavrik::app
