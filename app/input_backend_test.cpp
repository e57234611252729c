#include "app/input_backend.h"

#include <gtest/gtest.h>

namespace tavrik::app {
namespace {

TEST(InputBackendTest, TheSessionDecides)
{
    struct Case {
        const char *name;
        SessionFacts facts;
        InputBackend expected;
    };
    const Case cases[] = {
        {"an X session", {"", "x11", false}, InputBackend::X11},
        {"no session type, no Wayland display", {"", "", false}, InputBackend::X11},
        {"a session that says Wayland but has no display to reach", {"", "wayland", false}, InputBackend::Unavailable},
        {"a wlroots compositor nested in an X session", {"wayland-1", "x11", true}, InputBackend::Wlroots},
        {"a wlroots compositor", {"wayland-0", "wayland", true}, InputBackend::Wlroots},
        {"a wlroots compositor without a session type", {"wayland-1", "", true}, InputBackend::Wlroots},
        {"a compositor without the wlroots protocols", {"wayland-0", "wayland", false}, InputBackend::Unavailable},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseInputBackend(c.facts), c.expected) << c.name;
}

} // namespace
} // namespace tavrik::app
