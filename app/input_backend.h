// Which way Tavrik reaches the desktop's input and windows, chosen once at start from the
// session: X11 as it always was; on a Wayland session the protocols of a wlroots
// compositor (virtual keyboard and pointer, foreign toplevels) for playback and windows,
// and the kernel's input devices through tavrik-inputd for what no protocol gives a
// client (recording, hot keys, the stop key, typed keys), and for playback where the
// compositor has no virtual keyboard. A Wayland session that offers neither is told what
// works there.
#pragma once

#include <string>

namespace tavrik::app {

enum class InputBackend {
    X11,
    // Playback and windows through the wlroots protocols; nothing reads the input.
    Wlroots,
    // Playback and windows through the wlroots protocols; recording, hot keys and typed
    // keys through tavrik-inputd.
    WlrootsAndKernel,
    // All input through tavrik-inputd (GNOME, KDE); the windows through the
    // foreign-toplevel list where the compositor offers one.
    KernelDevices,
    // A Wayland session that offers no way in: Tavrik works through XWayland.
    Unavailable,
};

// What decides the back end: the session's variables and what the compositor and the
// system offer.
struct SessionFacts {
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType; // XDG_SESSION_TYPE
    bool wlrootsInput = false; // the compositor offers the virtual keyboard
    bool inputHelper = false; // tavrik-inputd's socket answers
};

// A Wayland session as platform::IsWaylandSession tells it (platform/display.h).
[[nodiscard]] InputBackend ChooseInputBackend(const SessionFacts &facts);

// The facts of this process's session; asks the compositor and the helper only on a
// Wayland session.
[[nodiscard]] SessionFacts ReadSessionFacts();

// Where tavrik-inputd listens: TAVRIK_INPUTD_SOCKET when set (the tests' own helper),
// else the system's socket.
[[nodiscard]] std::string InputHelperSocket();

// The contract's number of the back end for the playback library (TK_INPUT_...).
[[nodiscard]] int PlaybackInputOf(InputBackend backend);
// Recording, hot keys and typed keys go through tavrik-inputd.
[[nodiscard]] bool ReadsKernelInput(InputBackend backend);
// The windows are native Wayland clients.
[[nodiscard]] bool NativeWaylandWindows(InputBackend backend);

} // namespace tavrik::app
