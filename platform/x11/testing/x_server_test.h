// A test fixture whose tests share one private display (with openbox unless the suite asks
// otherwise), started before the first test of the suite and stopped after the last.
#pragma once

#include "platform/x11/x11_connection.h"
#include "x_session.h"

#include <gtest/gtest.h>

namespace tavrik::platform::x11::testing {

class XServerTest : public ::testing::Test {
protected:
    // A suite that wants a display without a window manager hides this with its own
    // SetUpTestSuite calling startSession(false).
    static void SetUpTestSuite() { startSession(true); }
    static void startSession(bool windowManager)
    {
        std::string error;
        s_session = XSession::start(windowManager, error).release();
        ASSERT_NE(s_session, nullptr) << error;
    }
    static void TearDownTestSuite()
    {
        delete s_session;
        s_session = nullptr;
    }
    void SetUp() override { ASSERT_NE(s_session, nullptr) << "no X server"; }

    static inline XSession *s_session = nullptr;
};

// Tests of the platform's X11 code: the shared display, and a connection of the test's own.
class X11PlatformTest : public XServerTest {
protected:
    void SetUp() override
    {
        XServerTest::SetUp();
        m_display = OpenDisplay();
        ASSERT_NE(m_display, nullptr);
    }

    DisplayPtr m_display;
};

} // namespace tavrik::platform::x11::testing
