#include "kernel_hooks.h"

#include "contract/event_memory.h"
#include "contract/virtual_keys.h"
#include "editor/macro_text_reader.h"
#include "macros/event_list.h"
#include "platform/evdev/testing/kernel_events.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tavrik::hooks {
namespace {

namespace evdev = platform::evdev;
namespace vk = contract::vk;
using evdev::testing::Join;
using evdev::testing::KeyFrame;
using evdev::testing::ReadEvents;
using evdev::testing::WriteEvents;

struct Posted {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    bool operator==(const Posted &) const = default;
};

// What the hooks post, and what they tell the user.
class Messages {
public:
    TkMessageSink sink()
    {
        return {[](void *context, uint32_t message, uintptr_t wParam, intptr_t lParam) {
                    auto *self = static_cast<Messages *>(context);
                    const std::lock_guard lock(self->m_mutex);
                    self->m_posted.push_back({message, wParam, lParam});
                    self->m_changed.notify_all();
                },
            this};
    }
    void notice(const std::string &text)
    {
        const std::lock_guard lock(m_mutex);
        m_notices.push_back(text);
        m_changed.notify_all();
    }
    // The posts so far, once there are at least `count` (or after five seconds).
    std::vector<Posted> posted(size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_posted.size() >= count; });
        return m_posted;
    }
    std::vector<std::string> notices(size_t count = 0)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_notices.size() >= count; });
        return m_notices;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Posted> m_posted;
    std::vector<std::string> m_notices;
};

// Plays the helper's part: each connection finds the helper's answer to its request
// already waiting, with the pipes of a keyboard (for a watch) or of the virtual devices.
class ScriptedHelper {
public:
    ScriptedHelper() { (void)std::signal(SIGPIPE, SIG_IGN); }
    ~ScriptedHelper()
    {
        for (const int fd : m_ours)
            ::close(fd);
    }
    KernelHooks::Connector connector(const std::string &answer)
    {
        return [this, answer]() -> std::variant<std::unique_ptr<evdev::InputdClient>, std::string> {
            int ends[2];
            EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
            m_helper = ends[1];
            m_ours.push_back(ends[1]);
            if (answer == "OK watching") {
                evdev::SendLine(m_helper, answer);
                int pipe[2];
                EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
                evdev::SendLine(m_helper, "DEVICE k - - - - keyboard", {pipe[0]});
                ::close(pipe[0]);
                keyboard = pipe[1];
                m_ours.push_back(pipe[1]);
            } else if (answer == "OK uinput") {
                int keys[2];
                int pointer[2];
                EXPECT_EQ(::pipe2(keys, O_CLOEXEC), 0);
                EXPECT_EQ(::pipe2(pointer, O_CLOEXEC), 0);
                evdev::SendLine(m_helper, answer, {keys[1], pointer[1]});
                ::close(keys[1]);
                ::close(pointer[1]);
                virtualKeyboard = keys[0];
                virtualPointer = pointer[0];
                m_ours.push_back(keys[0]);
                m_ours.push_back(pointer[0]);
            } else {
                evdev::SendLine(m_helper, answer);
            }
            return std::make_unique<evdev::InputdClient>(ends[0]);
        };
    }
    // A line from the helper that answers no request.
    void say(const std::string &line) const { evdev::SendLine(m_helper, line); }

    int keyboard = -1;
    int virtualKeyboard = -1;
    int virtualPointer = -1;

private:
    int m_helper = -1;
    std::vector<int> m_ours;
};

KernelHooks::Setup SetupFor(
    ScriptedHelper &helper, const std::string &answer, Messages &messages, const std::string &layout = "us")
{
    KernelHooks::Setup setup;
    setup.connect = helper.connector(answer);
    setup.keymap.layout = layout;
    setup.screen = {640, 480};
    setup.notice = [&messages](const std::string &text) { messages.notice(text); };
    setup.deviceSettle = std::chrono::milliseconds(0);
    return setup;
}

TEST(KernelHooksTest, TypedKeysAreReportedByMeaningOnTheUsersLayout)
{
    ScriptedHelper helper;
    Messages messages;
    KernelHooks hooks(SetupFor(helper, "OK watching", messages, "de"));
    ASSERT_TRUE(hooks.installKeyboardHook(messages.sink()));
    // A German semicolon (Shift and comma), then a held z that repeats.
    ASSERT_TRUE(WriteEvents(helper.keyboard,
        Join({KeyFrame(KEY_LEFTSHIFT, 1), KeyFrame(KEY_COMMA, 1), KeyFrame(KEY_COMMA, 0), KeyFrame(KEY_LEFTSHIFT, 0),
            KeyFrame(KEY_Y, 1), KeyFrame(KEY_Y, 2), KeyFrame(KEY_Y, 0)})));
    const uint32_t z = vk::KeyA + 25;
    EXPECT_EQ(messages.posted(5),
        (std::vector<Posted>{{TK_WM_TYPED_KEY, TK_WM_KEYDOWN, vk::Oem1}, {TK_WM_TYPED_KEY, TK_WM_KEYUP, vk::Oem1},
            {TK_WM_TYPED_KEY, TK_WM_KEYDOWN, z}, {TK_WM_TYPED_KEY, TK_WM_KEYDOWN, z},
            {TK_WM_TYPED_KEY, TK_WM_KEYUP, z}}));
    hooks.unhookKeyboardHook();
}

TEST(KernelHooksTest, ARecordingTakesWhatCameBeforeItsEndAndEndsWhenAccessEnds)
{
    ScriptedHelper helper;
    Messages messages;
    KernelHooks hooks(SetupFor(helper, "OK watching", messages));
    TkEventList list{};
    ASSERT_TRUE(hooks.installRecordHook(messages.sink(), list, true, true, vk::Pause));
    ASSERT_TRUE(WriteEvents(helper.keyboard, Join({KeyFrame(KEY_A, 1, 5), KeyFrame(KEY_A, 0, 6)})));
    hooks.unhookRecordHook();
    ASSERT_EQ(list.count, 2U);
    EXPECT_EQ(list.events[0]->message, static_cast<uint32_t>(TK_WM_KEYDOWN));
    EXPECT_EQ(list.events[0]->paramL & 0xFFU, vk::KeyA);
    EXPECT_EQ(list.events[1]->time, 6);

    // The user switches sessions: the helper ends the watch, and the recording ends as a
    // cancelled journal hook does, keeping what it had.
    ASSERT_TRUE(hooks.installRecordHook(messages.sink(), list, true, true, vk::Pause));
    helper.say("ERR denied: session 3 is not the active session");
    EXPECT_EQ(messages.posted(1), (std::vector<Posted>{{TK_WM_CANCELJOURNAL, 0, 0}}));
    EXPECT_EQ(messages.notices(1).back(),
        "The recording lost the keyboard and mouse: denied: session 3 is not the active session");
    hooks.unhookRecordHook();
    EXPECT_EQ(list.count, 2U);
    contract::flushEventList(list);
}

TEST(KernelHooksTest, PlaybackTypesIntoTheVirtualDevicesOrRefusesWhatTheLayoutLacks)
{
    ScriptedHelper helper;
    Messages messages;
    KernelHooks hooks(SetupFor(helper, "OK uinput", messages));
    macros::EventList refused;
    ASSERT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), "a\xC3\xA9", refused));
    const TkEventList refusedView = refused.playbackView();
    EXPECT_FALSE(hooks.installPlaybackHook(messages.sink(), refusedView, 0, nullptr));
    ASSERT_EQ(messages.notices(1).size(), 1U);
    EXPECT_EQ(messages.notices()[0].rfind("The character \xC3\xA9 is not on the keyboard layout us, so the macro was "
                                          "not played",
                  0),
        0U);

    macros::EventList list;
    ASSERT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), "a<Left Button Down (3, 4)>", list));
    list.speed = 11;
    const TkEventList view = list.playbackView();
    ASSERT_TRUE(hooks.installPlaybackHook(messages.sink(), view, 0, nullptr));
    EXPECT_EQ(messages.posted(1), (std::vector<Posted>{{TK_WM_PLAYBACK_EVENT, 0, 0}}));
    hooks.unhookPlaybackHook();
    // The devices stay for the next playback: what is there is read without waiting.
    for (const int fd : {helper.virtualKeyboard, helper.virtualPointer})
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    std::vector<std::pair<uint16_t, int32_t>> keys;
    for (const input_event &event : ReadEvents(helper.virtualKeyboard)) {
        if (event.type == EV_KEY)
            keys.emplace_back(event.code, event.value);
    }
    EXPECT_EQ(keys, (std::vector<std::pair<uint16_t, int32_t>>{{KEY_A, 1}, {KEY_A, 0}}));
    std::vector<std::pair<uint16_t, int32_t>> pointer;
    for (const input_event &event : ReadEvents(helper.virtualPointer)) {
        if (event.type != EV_SYN)
            pointer.emplace_back(event.code, event.value);
    }
    // The button the macro left down goes up when the playback ends.
    EXPECT_EQ(
        pointer, (std::vector<std::pair<uint16_t, int32_t>>{{ABS_X, 3}, {ABS_Y, 4}, {BTN_LEFT, 1}, {BTN_LEFT, 0}}));
}

// The compositor's windows as the foreign-toplevel list shows them: one titled window,
// in front once activated.
class ListedWindows final : public platform::WindowServices {
public:
    explicit ListedWindows(std::vector<platform::WindowId> &activated) : m_activated(activated) { }
    [[nodiscard]] std::vector<platform::WindowId> topLevelWindows() override { return {7}; }
    [[nodiscard]] std::string windowTitle(platform::WindowId window) override
    {
        return window == 7 ? "Front Window - Editor" : "";
    }
    [[nodiscard]] platform::WindowId foregroundWindow() override { return m_front; }
    bool activate(platform::WindowId window) override
    {
        m_activated.push_back(window);
        m_front = window;
        return true;
    }

private:
    std::vector<platform::WindowId> &m_activated;
    platform::WindowId m_front = 0;
};

TEST(KernelHooksTest, ActivateUsesTheCompositorsWindowsWhereItListsThem)
{
    struct Case {
        const char *name;
        bool listed;
        std::vector<platform::WindowId> activated;
    };
    const Case cases[] = {
        {"a compositor with a foreign-toplevel list", true, {7, 7}},
        {"a compositor that lists no windows (GNOME, KDE)", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHelper helper;
        Messages messages;
        KernelHooks::Setup setup = SetupFor(helper, "OK uinput", messages);
        std::vector<platform::WindowId> activated;
        int opened = 0;
        setup.windows = [&c, &activated, &opened]() -> std::unique_ptr<platform::WindowServices> {
            ++opened;
            if (!c.listed)
                return nullptr;
            return std::make_unique<ListedWindows>(activated);
        };
        KernelHooks hooks(setup);
        macros::EventList list;
        ASSERT_TRUE(editor::ParseMacroText(
            platform::UsEnglishKeyNames(), "<Activate:A(Front Window)>a<Activate:A(Front)>", list));
        const TkEventList view = list.playbackView();
        ASSERT_TRUE(hooks.installPlaybackHook(messages.sink(), view, 0, nullptr));
        // Activate goes on with the macro either way; the keys are typed.
        EXPECT_EQ(messages.posted(1), (std::vector<Posted>{{TK_WM_PLAYBACK_EVENT, 0, 0}}));
        hooks.unhookPlaybackHook();
        EXPECT_EQ(activated, c.activated);
        // The list is asked for once a playback, not at every Activate.
        EXPECT_EQ(opened, 1);
        ::fcntl(helper.virtualKeyboard, F_SETFL, O_NONBLOCK);
        std::vector<std::pair<uint16_t, int32_t>> keys;
        for (const input_event &event : ReadEvents(helper.virtualKeyboard)) {
            if (event.type == EV_KEY)
                keys.emplace_back(event.code, event.value);
        }
        EXPECT_EQ(keys, (std::vector<std::pair<uint16_t, int32_t>>{{KEY_A, 1}, {KEY_A, 0}}));
    }
}

TEST(KernelHooksTest, WithoutTheHelperTheUserIsToldHowToEnableIt)
{
    Messages messages;
    KernelHooks::Setup setup;
    setup.connect = [] {
        return std::variant<std::unique_ptr<evdev::InputdClient>, std::string>(
            evdev::HelperMissingText("/run/tavrik-inputd.sock: No such file or directory"));
    };
    setup.keymap.layout = "us";
    setup.screen = {640, 480};
    setup.notice = [&messages](const std::string &text) { messages.notice(text); };
    KernelHooks hooks(setup);
    TkEventList list{};
    EXPECT_FALSE(hooks.installKeyboardHook(messages.sink()));
    EXPECT_FALSE(hooks.installRecordHook(messages.sink(), list, true, true, 0));
    macros::EventList macro;
    ASSERT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), "a", macro));
    const TkEventList view = macro.playbackView();
    EXPECT_FALSE(hooks.installPlaybackHook(messages.sink(), view, 0, nullptr));
    const std::vector<std::string> notices = messages.notices(3);
    ASSERT_EQ(notices.size(), 3U);
    for (const std::string &text : notices) {
        EXPECT_NE(text.find("tavrik-inputd (/run/tavrik-inputd.sock: No such file or directory)"), std::string::npos);
        EXPECT_NE(text.find("sudo systemctl enable --now tavrik-inputd.socket"), std::string::npos);
        EXPECT_EQ(text.find("input group"), std::string::npos);
    }
    EXPECT_TRUE(messages.posted(0).empty());

    const auto opened = OpenKernelInput(
        "us", {640, 480}, [](const std::string &) {}, {}, "/nonexistent/inputd.sock");
    ASSERT_EQ(opened.index(), 1U);
    EXPECT_NE(std::get<1>(opened).find("sudo systemctl enable --now tavrik-inputd.socket"), std::string::npos);
    EXPECT_NE(std::get<1>(opened).find("/nonexistent/inputd.sock: No such file or directory"), std::string::npos);
}

} // namespace
} // namespace tavrik::hooks
