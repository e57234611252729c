/*
 * Checks ChooseInputBackend against a table of session facts, and the three per-back-end queries
 * against a table of back ends, naming each failing row. The facts in each row follow
 * SessionFacts' field order: WAYLAND_DISPLAY, XDG_SESSION_TYPE, virtual keyboard, helper.
 */
#include "app/input_backend.h"

#include "contract/tavrik_hooks.h"

#include <gtest/gtest.h>

namespace tavrik::app {
namespace {

TEST(InputBackendTest, TheSessionDecides)
{
    struct Case {
        const char *name = "";
        SessionFacts facts;
        InputBackend expected = InputBackend::X11;
    };
    // The rows pin down edge cases. A session type of "wayland" with no display counts as Wayland
    // but ends Unavailable, even with the helper. A display set inside an "x11" session or with no
    // type still reaches Wlroots when the virtual keyboard is offered. The helper without a
    // virtual keyboard gives KernelDevices only when a display is set.
    const Case cases[] = {
        {"an X session", {"", "x11", false, false}, InputBackend::X11},
        {"an X session with the helper enabled", {"", "x11", false, true}, InputBackend::X11},
        {"no session type, no Wayland display", {"", "", false, false}, InputBackend::X11},
        {"a session that says Wayland but has no display to reach", {"", "wayland", false, false},
            InputBackend::Unavailable},
        {"a session that says Wayland, no display, the helper enabled", {"", "wayland", false, true},
            InputBackend::Unavailable},
        {"a wlroots compositor nested in an X session", {"wayland-1", "x11", true, false}, InputBackend::Wlroots},
        {"a wlroots compositor", {"wayland-0", "wayland", true, false}, InputBackend::Wlroots},
        {"a wlroots compositor without a session type", {"wayland-1", "", true, false}, InputBackend::Wlroots},
        {"a wlroots compositor with the helper", {"wayland-0", "wayland", true, true}, InputBackend::WlrootsAndKernel},
        {"GNOME or KDE with the helper", {"wayland-0", "wayland", false, true}, InputBackend::KernelDevices},
        {"GNOME or KDE without the helper", {"wayland-0", "wayland", false, false}, InputBackend::Unavailable},
    };
    // The row's name is streamed into each failure, so a wrong row can be found without counting
    // entries.
    for (const Case &c : cases)
        EXPECT_EQ(ChooseInputBackend(c.facts), c.expected) << c.name;
}

TEST(InputBackendTest, EachBackendPlaysReadsAndShowsItsOwnWay)
{
    struct Case {
        InputBackend backend = InputBackend::X11;
        // The defaults describe X11, the back end that needs neither kernel input nor native
        // windows.
        int playback = TK_INPUT_X11;
        bool kernelInput = false;
        bool nativeWindows = false;
    };
    const Case cases[] = {
        {InputBackend::X11, TK_INPUT_X11, false, false},
        {InputBackend::Wlroots, TK_INPUT_WLROOTS, false, true},
        {InputBackend::WlrootsAndKernel, TK_INPUT_WLROOTS, true, true},
        // The kernel path plays through tavrik-inputd, not through the playback library.
        {InputBackend::KernelDevices, TK_INPUT_X11, true, true},
        {InputBackend::Unavailable, TK_INPUT_X11, false, false},
    };
    for (const Case &c : cases) {
        // Each check is tagged with the back end's number in declaration order, from X11 as 0 to
        // Unavailable as 4.
        SCOPED_TRACE(static_cast<int>(c.backend));
        EXPECT_EQ(PlaybackInputOf(c.backend), c.playback);
        EXPECT_EQ(ReadsKernelInput(c.backend), c.kernelInput);
        EXPECT_EQ(NativeWaylandWindows(c.backend), c.nativeWindows);
    }
}

} // namespace
} // namespace tavrik::app
