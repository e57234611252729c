// A test fixture whose tests share one private display with openbox, started before the
// first test of the suite and stopped after the last.
#pragma once

#include "x_session.h"

#include <gtest/gtest.h>

namespace tavrik::platform::x11::testing {

class XServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        s_session = XSession::start(true, error).release();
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

} // namespace tavrik::platform::x11::testing
