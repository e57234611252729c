// Hot keys against a real X server (Xvfb with openbox).
#include "contract/virtual_keys.h"
#include "platform/message_boxes.h"
#include "testing/x_server_test.h"
#include "testing/x_test_support.h"
#include "x11_hot_keys.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tavrik::platform::x11 {

namespace vk = contract::vk;
namespace {

using testing::KeyLogger;
using testing::RunXdotool;
using testing::WaitUntil;
using testing::X11PlatformTest;
// Not an F key: with Ctrl and Alt those switch virtual terminals in the server.
constexpr uint32_t kKeyJ = vk::KeyA + 9;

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
    // The user reads the reason with the key beside it, in plain words.
    const HotKeyResult twice = hotKeys->registerHotKey(8, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(twice.registered);
    EXPECT_EQ(ErrorBoxText(twice.reason, "Ctrl + Alt + J"), "Hot key is already registered. (Ctrl + Alt + J)");
    std::unique_ptr<X11HotKeys> other = X11HotKeys::open();
    ASSERT_NE(other, nullptr);
    const HotKeyResult held = other->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(held.registered);
    EXPECT_EQ(ErrorBoxText(held.reason, "Ctrl + Alt + J"),
        "Another program already uses this key as its shortcut. (Ctrl + Alt + J)");

    // Once released, the other client may take it.
    hotKeys->unregisterHotKey(7);
    EXPECT_TRUE(other->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
}

// Asking whether a key can be had, as the macro wizard does before it accepts a key: a key
// another client grabbed is refused and one not on the keyboard too; asking grabs nothing
// that stays, so another client may take the key afterwards; keys this object holds (the
// stop key with any further modifiers too) are refused without losing their grabs.
TEST_F(X11PlatformTest, ProbingRefusesKeysOtherClientsHoldAndKeepsNothing)
{
    std::unique_ptr<X11HotKeys> hotKeys = X11HotKeys::open();
    ASSERT_NE(hotKeys, nullptr);
    DisplayPtr other = OpenDisplay();
    ASSERT_NE(other, nullptr);
    constexpr uint32_t kKeyK = vk::KeyA + 10;
    const KeyCode keycodeK = XKeysymToKeycode(other.get(), XK_k);
    const Window root = DefaultRootWindow(other.get());
    XGrabKey(other.get(), keycodeK, ControlMask | Mod1Mask, root, False, GrabModeAsync, GrabModeAsync);
    XSync(other.get(), False);

    const HotKeyResult held = hotKeys->probe(kKeyK, HotKeyFlag::Ctrl | HotKeyFlag::Alt);
    EXPECT_FALSE(held.registered);
    EXPECT_EQ(held.reason, "Another program already uses this key as its shortcut.");
    EXPECT_TRUE(hotKeys->probe(kKeyK, HotKeyFlag::Ctrl | HotKeyFlag::Shift).registered);
    const HotKeyResult missing = hotKeys->probe(vk::F24, 0);
    EXPECT_FALSE(missing.registered);
    EXPECT_EQ(missing.reason, "This key does not exist on this keyboard.");

    // Probed and let go: the other client can grab it now.
    ASSERT_TRUE(hotKeys->probe(kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
    std::unique_ptr<X11HotKeys> third = X11HotKeys::open();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->registerHotKey(1, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
    third.reset();

    ASSERT_TRUE(hotKeys->registerHotKey(-2, vk::Pause, HotKeyFlag::AnyOtherModifiers).registered);
    ASSERT_TRUE(hotKeys->registerHotKey(4, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
    EXPECT_FALSE(hotKeys->probe(kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::Alt).registered);
    EXPECT_FALSE(hotKeys->probe(vk::Pause, HotKeyFlag::Ctrl).registered);
    EXPECT_FALSE(hotKeys->registerHotKey(5, vk::Pause, HotKeyFlag::Ctrl).registered);
    std::vector<int> pressed;
    hotKeys->setHandler([&](int id) { pressed.push_back(id); });
    ASSERT_TRUE(RunXdotool({"key", "ctrl+alt+j"}));
    ASSERT_TRUE(RunXdotool({"key", "ctrl+Pause"}));
    ASSERT_TRUE(WaitUntil([&] {
        hotKeys->processEvents();
        return pressed.size() >= 2;
    }));
    EXPECT_EQ(pressed, (std::vector<int>{4, -2}));
}

// The stop key: whatever modifiers are held, and also in a second process while the
// first one holds its grab (a run-one-macro start beside a running Tavrik).
TEST_F(X11PlatformTest, AKeyForAnyModifiersFiresWithModifiersHeldAndWhileAnotherClientHoldsIt)
{
    std::unique_ptr<X11HotKeys> first = X11HotKeys::open();
    ASSERT_NE(first, nullptr);
    std::vector<int> firstPressed;
    first->setHandler([&](int id) { firstPressed.push_back(id); });
    ASSERT_TRUE(first->registerHotKey(-2, vk::Pause, HotKeyFlag::AnyOtherModifiers).registered);
    // Its own grab brings its presses: the keys of everyone else (a macro's too) stay away.
    EXPECT_FALSE(first->watchesRawKeys());

    std::unique_ptr<X11HotKeys> second = X11HotKeys::open();
    ASSERT_NE(second, nullptr);
    std::vector<int> pressed;
    second->setHandler([&](int id) { pressed.push_back(id); });
    const HotKeyResult held = second->registerHotKey(-2, vk::Pause, HotKeyFlag::AnyOtherModifiers);
    EXPECT_TRUE(held.registered) << held.reason;
    EXPECT_TRUE(second->watchesRawKeys());
    // A key with exact modifiers that another client holds is still refused.
    EXPECT_FALSE(second->registerHotKey(3, vk::Pause, 0).registered);

    auto pump = [&](size_t count) {
        return WaitUntil([&] {
            first->processEvents();
            second->processEvents();
            return pressed.size() >= count && firstPressed.size() >= count;
        });
    };
    ASSERT_TRUE(RunXdotool({"key", "Pause"}));
    ASSERT_TRUE(pump(1));
    ASSERT_TRUE(RunXdotool({"key", "shift+Pause"}));
    ASSERT_TRUE(pump(2));
    ASSERT_TRUE(RunXdotool({"keydown", "ctrl", "keydown", "alt", "key", "Pause", "keyup", "alt", "keyup", "ctrl"}));
    ASSERT_TRUE(pump(3));
    // AltGr, as a macro typing a third-level character holds it.
    ASSERT_TRUE(RunXdotool({"keydown", "ISO_Level3_Shift", "key", "Pause", "keyup", "ISO_Level3_Shift"}));
    ASSERT_TRUE(pump(4));
    // One report per press, in both processes.
    EXPECT_EQ(pressed, (std::vector<int>{-2, -2, -2, -2}));
    EXPECT_EQ(firstPressed, (std::vector<int>{-2, -2, -2, -2}));

    // Modifiers that are part of such a key must be held; others may be held besides.
    ASSERT_TRUE(second->registerHotKey(9, kKeyJ, HotKeyFlag::Ctrl | HotKeyFlag::AnyOtherModifiers).registered);
    ASSERT_TRUE(RunXdotool({"key", "j"}));
    ASSERT_TRUE(RunXdotool({"key", "ctrl+shift+j"}));
    ASSERT_TRUE(WaitUntil([&] {
        second->processEvents();
        return pressed.size() >= 5;
    }));
    ASSERT_TRUE(RunXdotool({"key", "Pause"})); // a marker: nothing else came in between
    ASSERT_TRUE(WaitUntil([&] {
        second->processEvents();
        return pressed.size() >= 6;
    }));
    EXPECT_EQ(pressed, (std::vector<int>{-2, -2, -2, -2, 9, -2}));

    // Without the key that another client holds, the raw keys are left; the grabbed key
    // still fires with further modifiers.
    second->unregisterHotKey(-2);
    EXPECT_FALSE(second->watchesRawKeys());
    ASSERT_TRUE(RunXdotool({"key", "ctrl+shift+j"}));
    ASSERT_TRUE(WaitUntil([&] {
        second->processEvents();
        return pressed.size() >= 7;
    }));
    EXPECT_EQ(pressed.back(), 9);
}

} // namespace
} // namespace tavrik::platform::x11
