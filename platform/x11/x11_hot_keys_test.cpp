// Hot keys against a real X server (Xvfb with openbox).
#include "contract/virtual_keys.h"
#include "testing/x_server_test.h"
#include "testing/x_test_support.h"
#include "x11_hot_keys.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tavrik::platform::x11 {

namespace vk = contract::vk;
namespace {

using testing::KeyLogger;
using testing::RunXdotool;
using testing::WaitUntil;
// Not an F key: with Ctrl and Alt those switch virtual terminals in the server.
constexpr uint32_t kKeyJ = vk::KeyA + 9;

class X11PlatformTest : public testing::XServerTest {
protected:
    void SetUp() override
    {
        XServerTest::SetUp();
        m_display = OpenDisplay();
        ASSERT_NE(m_display, nullptr);
    }

    DisplayPtr m_display;
};

TEST_F(X11PlatformTest, HotKeysReachTheirOwnerAlsoWithNumLockAndRefuseHeldKeys)
{
    std::unique_ptr<X11HotKeys> hotKeys = X11HotKeys::open();
    ASSERT_NE(hotKeys, nullptr);
    std::vector<int> pressed;
    hotKeys->setHandler([&](int id) { pressed.push_back(id); });
    ASSERT_TRUE(hotKeys->registerHotKey(7, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
    ASSERT_TRUE(hotKeys->registerHotKey(-2, vk::Pause, 0).registered);
    auto pump = [&](size_t count) {
        return WaitUntil([&] {
            hotKeys->processEvents();
            return pressed.size() >= count;
        });
    };

    ASSERT_TRUE(RunXdotool({"key", "ctrl+alt+j"}));
    ASSERT_TRUE(pump(1));
    ASSERT_TRUE(RunXdotool({"key", "Num_Lock"}));
    ASSERT_TRUE(RunXdotool({"key", "Pause"}));
    ASSERT_TRUE(pump(2));
    ASSERT_TRUE(RunXdotool({"key", "ctrl+alt+j"}));
    ASSERT_TRUE(pump(3));
    ASSERT_TRUE(RunXdotool({"key", "Num_Lock"}));
    EXPECT_EQ(pressed, (std::vector<int>{7, -2, 7}));

    // The same key once more in this process, and held by another client.
    const HotKeyResult twice = hotKeys->registerHotKey(8, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(twice.registered);
    EXPECT_NE(twice.reason.find("Ctrl + Alt + J"), std::string::npos) << twice.reason;
    std::unique_ptr<X11HotKeys> other = X11HotKeys::open();
    ASSERT_NE(other, nullptr);
    const HotKeyResult held = other->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(held.registered);
    EXPECT_NE(held.reason.find("Ctrl + Alt + J"), std::string::npos) << held.reason;
    EXPECT_NE(held.reason.find("another program"), std::string::npos) << held.reason;

    // Once released, the other client may take it.
    hotKeys->unregisterHotKey(7);
    EXPECT_TRUE(other->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
}

} // namespace
} // namespace tavrik::platform::x11
