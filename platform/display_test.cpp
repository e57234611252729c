#include "platform/display.h"

#include <gtest/gtest.h>

namespace tavrik::platform {
namespace {

TEST(DisplayTest, AWaylandSessionIsToldByEitherVariable)
{
    const struct {
        const char *waylandDisplay;
        const char *sessionType;
        bool wayland;
    } cases[] = {
        {nullptr, nullptr, false},
        {"", "", false},
        {nullptr, "x11", false},
        {nullptr, "tty", false},
        {"wayland-0", nullptr, true},
        {"wayland-1", "x11", true}, // a compositor nested in an X11 session
        {nullptr, "wayland", true},
        {"", "wayland", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsWaylandSession(c.waylandDisplay, c.sessionType), c.wayland)
            << (c.waylandDisplay != nullptr ? c.waylandDisplay : "(unset)") << " / "
            << (c.sessionType != nullptr ? c.sessionType : "(unset)");
    }
}

} // namespace
} // namespace tavrik::platform
