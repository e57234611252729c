// A fixture for tests of the run-time libraries against a real X server: both libraries
// loaded from the program's folder (TAVRIK_PROGRAM_DIR), a display connection of the
// test's own, and every hook undone after each test.
#pragma once

#include "platform/hook_libraries.h"
#include "platform/x11/testing/x_server_test.h"

#include <gtest/gtest.h>

namespace tavrik::hooks::testing {

class HookLibrariesX11Test : public platform::x11::testing::X11PlatformTest {
protected:
    void SetUp() override
    {
        X11PlatformTest::SetUp();
        ASSERT_TRUE(m_libraries.journalLoaded()) << m_libraries.journalError();
        ASSERT_TRUE(m_libraries.keyboardLoaded()) << m_libraries.keyboardError();
    }
    void TearDown() override
    {
        m_libraries.unhookPlaybackHook();
        m_libraries.unhookRecordHook();
        m_libraries.unhookKeyboardHook();
    }

    platform::HookLibraries m_libraries{TAVRIK_PROGRAM_DIR};
};

} // namespace tavrik::hooks::testing
