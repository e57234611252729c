// libtolk.so and librunel.so against a real X server (Xvfb with openbox), loaded the way
// the program loads them, with the key-logger window as the receiving client.
#include "contract/event_memory.h"
#include "contract/virtual_keys.h"
#include "hooks/testing/hook_libraries_x11_test.h"
#include "platform/hook_libraries.h"
#include "platform/testing/temporary_folder.h"
#include "platform/x11/testing/x_clients.h"
#include "platform/x11/testing/x_server_test.h"
#include "platform/x11/testing/x_test_support.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_services.h"
#include "playback/playback_pacer.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <signal.h>
#include <unistd.h>
#include <vector>

namespace tavrik::hooks {

using contract::allocEvent;
using contract::appendToEventList;
using contract::duplicateText;
using contract::flushEventList;
namespace {

namespace vk = contract::vk;
using platform::x11::testing::ClientsOfProcess;
using platform::x11::testing::KeyLogger;
using platform::x11::testing::KillClient;
using platform::x11::testing::RunXdotool;
using platform::x11::testing::WaitUntil;

// The program's side of TkMessageSink: a queue that any thread may post to.
class MessageQueue {
public:
    struct Message {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
        bool operator==(const Message &) const = default;
    };

    TkMessageSink sink() { return {&MessageQueue::post, this}; }
    std::vector<Message> messages()
    {
        const std::lock_guard lock(m_mutex);
        return m_messages;
    }
    // Waits for a message with this number (and wParam when given); false on time-out.
    bool waitFor(uint32_t message, std::optional<uintptr_t> wParam = std::nullopt, int timeoutMs = 10000)
    {
        std::unique_lock lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            for (const Message &m : m_messages) {
                if (m.message == message && (!wParam || m.wParam == *wParam))
                    return true;
            }
            return false;
        });
    }
    size_t count(uint32_t message)
    {
        const std::lock_guard lock(m_mutex);
        return static_cast<size_t>(std::count_if(
            m_messages.begin(), m_messages.end(), [&](const Message &m) { return m.message == message; }));
    }

private:
    static void post(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        auto *queue = static_cast<MessageQueue *>(context);
        {
            const std::lock_guard lock(queue->m_mutex);
            queue->m_messages.push_back({message, wParam, lParam});
        }
        queue->m_arrived.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Message> m_messages;
};

// An event list that frees its events.
class Events {
public:
    Events() = default;
    ~Events() { flushEventList(m_list); }
    Events(const Events &) = delete;
    Events &operator=(const Events &) = delete;

    TkEventList &list() { return m_list; }
    void add(uint32_t message, uint32_t paramL, uint32_t paramH = 0, const char *text = nullptr, int32_t time = 0)
    {
        tagEVENTMSG *event = allocEvent();
        ASSERT_NE(event, nullptr);
        event->message = message;
        event->paramL = paramL;
        event->paramH = paramH;
        event->time = time;
        if (text != nullptr)
            event->text = duplicateText(text);
        ASSERT_TRUE(appendToEventList(m_list, event));
    }
    void press(uint32_t key, bool system = false)
    {
        add(system ? TK_WM_SYSKEYDOWN : TK_WM_KEYDOWN, key);
        add(system ? TK_WM_SYSKEYUP : TK_WM_KEYUP, key);
    }
    // Keys for a text of letters, digits, blanks, line breaks and a few marks.
    void type(const std::string &text)
    {
        for (const char c : text) {
            if (c >= 'a' && c <= 'z') {
                press(vk::KeyA + static_cast<uint32_t>(c - 'a'));
            } else if (c >= 'A' && c <= 'Z') {
                add(TK_WM_KEYDOWN, vk::Shift);
                press(vk::KeyA + static_cast<uint32_t>(c - 'A'));
                add(TK_WM_KEYUP, vk::Shift);
            } else if (c >= '0' && c <= '9') {
                press(vk::Key0 + static_cast<uint32_t>(c - '0'));
            } else if (c == ' ') {
                press(vk::Space);
            } else if (c == '\r') {
                press(vk::Return);
            } else if (c == '.') {
                press(vk::OemPeriod);
            } else if (c == ',') {
                press(vk::OemComma);
            } else if (c == '!') {
                add(TK_WM_KEYDOWN, vk::Shift);
                press(vk::Key0 + 1);
                add(TK_WM_KEYUP, vk::Shift);
            }
        }
    }

private:
    TkEventList m_list{};
};

class TolkX11Test : public testing::HookLibrariesX11Test {
protected:
    // Plays `events` and waits for the end notification.
    bool play(Events &events, int32_t speed, uint32_t start = 0)
    {
        events.list().speed = speed;
        TkMessageSink main = m_main.sink();
        TkMessageSink progress = m_progress.sink();
        if (!m_libraries.installPlaybackHook(main, events.list(), start, &progress))
            return false;
        return m_main.waitFor(TK_WM_PLAYBACK_EVENT, 0, 60000);
    }

    // The screen position of a point of the window whose title contains `title`.
    std::pair<int, int> screenPoint(const std::string &title, int x, int y)
    {
        platform::x11::X11WindowServices windows(m_display.get());
        for (const platform::WindowId window : windows.topLevelWindows()) {
            if (windows.windowTitle(window).find(title) == std::string::npos)
                continue;
            int rootX = 0;
            int rootY = 0;
            Window child = None;
            XTranslateCoordinates(m_display.get(), static_cast<Window>(window), DefaultRootWindow(m_display.get()), x,
                y, &rootX, &rootY, &child);
            return {rootX, rootY};
        }
        ADD_FAILURE() << "no window " << title;
        return {0, 0};
    }

    MessageQueue m_main;
    MessageQueue m_progress;
};

TEST_F(TolkX11Test, PlaysTextModifiersAndClicksExactly)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Playback target");
    ASSERT_TRUE(logger.waitUntilFocused());
    const auto [x, y] = screenPoint("Playback target", 50, 60);
    Events events;
    events.type("Hello\r!");
    events.add(TK_WM_SYSKEYDOWN, vk::Menu, 0x41380001);
    events.press(vk::KeyA + 23, true); // Alt+X
    events.add(TK_WM_SYSKEYUP, vk::Menu);
    events.add(TK_WM_MOUSEMOVE, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    events.add(TK_WM_LBUTTONDOWN, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    events.add(TK_WM_LBUTTONUP, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    events.add(TK_WM_RBUTTONDOWN, static_cast<uint32_t>(x + 10), static_cast<uint32_t>(y + 5));
    events.add(TK_WM_RBUTTONUP, static_cast<uint32_t>(x + 10), static_cast<uint32_t>(y + 5));
    ASSERT_TRUE(play(events, 9));

    const std::vector<std::string> expected{"down Shift_L", "down H", "char 48", "up H", "up Shift_L", "down e",
        "char 65", "up e", "down l", "char 6c", "up l", "down l", "char 6c", "up l", "down o", "char 6f", "up o",
        "down Return", "char 0d", "up Return", "down Shift_L", "down exclam", "char 21", "up exclam", "up Shift_L",
        "down Alt_L", "down x", "char 78", "up x", "up Alt_L", "button down 1 50 60", "button up 1 50 60",
        "button down 3 60 65", "button up 3 60 65"};
    EXPECT_TRUE(WaitUntil([&] { return logger.events().size() >= expected.size(); }));
    EXPECT_EQ(logger.events(), expected);
    // Progress ends at 100 and the mouse position is reported.
    EXPECT_TRUE(m_progress.waitFor(TK_WM_PLAYBACK_PROGRESS, 100));
    EXPECT_TRUE(m_progress.waitFor(TK_WM_PLAYBACK_MOUSE, static_cast<uintptr_t>(x + 10)));
    EXPECT_EQ(m_main.messages(), (std::vector<MessageQueue::Message>{{TK_WM_PLAYBACK_EVENT, 0, 0}}));
}

TEST_F(TolkX11Test, TenThousandCharactersAtTheFastestSpeedArriveCompleteAndInOrder)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Fast target");
    ASSERT_TRUE(logger.waitUntilFocused());
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,";
    std::mt19937 random(4);
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += alphabet[random() % alphabet.size()];
    Events events;
    events.type(text);
    ASSERT_TRUE(play(events, 11));
    EXPECT_TRUE(WaitUntil([&] { return logger.typedText().size() >= text.size(); }, 30000));
    EXPECT_EQ(logger.typedText(), text);
}

// The pace as the receiving window sees it, from the key logger's arrival times: the first
// character, a capital, comes at once after the first event the library played (its
// trace), and each character takes the two gaps of the speed, capitals too (Shift goes
// with the letter). The bounds leave room for a loaded machine: a character's two gaps
// within a fifth or 20 ms, the first character within 30 ms.
TEST_F(TolkX11Test, TheFirstCapitalArrivesAtOnceAndCharactersKeepThePaceOfTheSpeed)
{
    const platform::testing::TemporaryFolder folder("tavrik-pace");
    const std::string trace = (folder.path() / "trace.jsonl").string();
    platform::testing::ScopedEnvironment environment;
    environment.set("TAVRIK_PLAYBACK_TRACE", trace);
    constexpr int64_t kMs = 1'000'000;
    const std::string text = "AbC";
    size_t rounds = 0;
    for (const int32_t speed : {1, 5}) {
        std::filesystem::remove(trace);
        KeyLogger logger(TAVRIK_PROGRAM_DIR, "Pace target " + std::to_string(speed));
        ASSERT_TRUE(logger.waitUntilFocused());
        Events events;
        events.type(text);
        ASSERT_TRUE(play(events, speed));
        KeyLogger::TypedTimes typed;
        EXPECT_TRUE(WaitUntil([&] {
            typed = logger.typedUtf8WithTimes();
            return typed.text.size() >= text.size();
        }));
        ASSERT_EQ(typed.text, text) << speed;
        // The end notification of an earlier round is still in the queue: this round has
        // ended (and written its trace) when there is one more.
        EXPECT_TRUE(WaitUntil([&] { return m_main.count(TK_WM_PLAYBACK_EVENT) > rounds; }));
        ++rounds;
        const std::vector<std::string> lines = platform::x11::testing::ReadLines(trace);
        ASSERT_FALSE(lines.empty()) << speed;
        const size_t at = lines.front().find("\"sent_ns\":");
        ASSERT_NE(at, std::string::npos) << lines.front();
        const int64_t firstSent = std::stoll(lines.front().substr(at + 10));

        const std::vector<int64_t> &arrivals = typed.arrivals;
        EXPECT_LT(arrivals[0] - firstSent, 30 * kMs) << speed;
        const int64_t perCharacter = 2 * int64_t{playback::kFixedGapsMs[speed - 1]} * kMs;
        // Wide enough for a loaded machine and the sanitizer builds, narrow enough that a
        // gap of its own for the Shift press (half a character more) fails.
        const int64_t allowance = std::max(perCharacter / 4, 30 * kMs);
        for (size_t i = 1; i < arrivals.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(arrivals[i] - arrivals[i - 1]), static_cast<double>(perCharacter),
                static_cast<double>(allowance))
                << "speed " << speed << ", character " << i;
        }
    }
}

TEST_F(TolkX11Test, StoppingReleasesHeldKeysAndStillEnds)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Stop target");
    ASSERT_TRUE(logger.waitUntilFocused());
    Events events;
    events.add(TK_WM_KEYDOWN, vk::Shift);
    events.add(TK_WM_KEYDOWN, vk::KeyA);
    events.add(1035, 30000); // Delay 30 s
    events.add(TK_WM_KEYUP, vk::KeyA);
    events.list().speed = 10;
    TkMessageSink main = m_main.sink();
    ASSERT_TRUE(m_libraries.installPlaybackHook(main, events.list(), 0, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return logger.events().size() >= 3; }));
    // A second playback while one runs is refused.
    Events other;
    EXPECT_FALSE(m_libraries.installPlaybackHook(main, other.list(), 0, nullptr));
    const auto before = std::chrono::steady_clock::now();
    m_libraries.unhookPlaybackHook();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_TRUE(m_main.waitFor(TK_WM_PLAYBACK_EVENT, 0));
    EXPECT_TRUE(WaitUntil([&] { return logger.events().size() >= 5; }));
    const std::vector<std::string> expected{"down Shift_L", "down A", "char 41", "up A", "up Shift_L"};
    // The two releases come in either order.
    std::vector<std::string> seen = logger.events();
    std::sort(seen.begin() + 3, seen.end());
    EXPECT_EQ(seen, expected);
    // Unhooking again after the end posts nothing more.
    m_libraries.unhookPlaybackHook();
    EXPECT_EQ(m_main.count(TK_WM_PLAYBACK_EVENT), 1U);
}

TEST_F(TolkX11Test, StopsAtEventsTheProgramHandlesAndResumesFromAPosition)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Pause target");
    ASSERT_TRUE(logger.waitUntilFocused());
    for (const uint32_t code : {1040U, 1047U, 1048U, 1049U, 1051U}) {
        Events events;
        events.type("a");
        events.add(code, 0, 0, code == 1051 ? nullptr : "(10)(20)(text)");
        events.type("b");
        MessageQueue main;
        TkMessageSink sink = main.sink();
        events.list().speed = 11;
        ASSERT_TRUE(m_libraries.installPlaybackHook(sink, events.list(), 0, nullptr));
        ASSERT_TRUE(main.waitFor(TK_WM_PLAYBACK_EVENT, code)) << code;
        EXPECT_EQ(main.messages(), (std::vector<MessageQueue::Message>{{TK_WM_PLAYBACK_EVENT, code, 2}})) << code;
        ASSERT_TRUE(m_libraries.installPlaybackHook(sink, events.list(), 3, nullptr));
        ASSERT_TRUE(main.waitFor(TK_WM_PLAYBACK_EVENT, 0)) << code;
        // The playback thread may still be returning from its last post: it ends before
        // the queue and the events it uses go out of scope.
        m_libraries.unhookPlaybackHook();
    }
    EXPECT_TRUE(WaitUntil([&] { return logger.typedText().size() >= 10; }));
    EXPECT_EQ(logger.typedText(), "ababababab");
}

TEST_F(TolkX11Test, CarriesOutSpecialEventsAndGoesOnAfterFailures)
{
    const platform::testing::TemporaryFolder temporaryFolder("tavrik-special");
    const std::filesystem::path &folder = temporaryFolder.path();
    std::ofstream(folder / "source.txt") << "data";
    const std::string marker = (folder / "called").string();
    const std::string trace = (folder / "trace.jsonl").string();
    platform::testing::ScopedEnvironment environment;
    environment.set("TAVRIK_TEST_CALL_MARKER", marker);
    environment.set("TAVRIK_PLAYBACK_TRACE", trace);

    KeyLogger first(TAVRIK_PROGRAM_DIR, "First special");
    ASSERT_TRUE(first.waitUntilFocused());
    KeyLogger second(TAVRIK_PROGRAM_DIR, "Second special");
    ASSERT_TRUE(second.waitUntilFocused());
    const auto [x, y] = screenPoint("First special", 20, 30);

    const std::string copy = "(Copy)(" + (folder / "source.txt").string() + ")(" + (folder / "copy.txt").string() + ")";
    const std::string rename =
        "(Rename)(" + (folder / "copy.txt").string() + ")(" + (folder / "renamed.txt").string() + ")";
    const std::string removal = "(Delete)(" + (folder / "source.txt").string() + ")";
    const std::string call =
        "(" + std::string(TAVRIK_TESTLIBS_DIR) + "/libtavrik_test_call_target.so)(TavrikTestTouch)";
    Events events;
    events.add(1038, 0, 0, "A(First special)"); // Activate
    events.type("a");
    events.add(1043, 0, 0, " a comment");
    events.add(1050, 0, 0, copy.c_str());
    events.add(1050, 0, 0, rename.c_str());
    events.add(1050, 0, 0, removal.c_str());
    events.add(1050, 0, 0, removal.c_str()); // already gone: reported, not fatal
    events.add(1045, 0, 0, call.c_str());
    events.add(1045, 0, 0, "(/nonexistent/libnothing.so)(Nothing)");
    events.add(1036, 0, 0, "Beep");
    events.add(1036, 0, 0, "W(/nonexistent/sound.wav)");
    events.add(1035, 150, 0); // Delay 150 ms
    events.add(TK_WM_MOUSEMOVE, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    events.add(1053, 0, 1); // double click
    events.add(1053, 0, 3); // right click
    events.add(1038, 0, 0, "A(Second special)");
    events.type("b");
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(play(events, 11));
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(150));

    EXPECT_TRUE(WaitUntil([&] { return second.typedText() == "b"; }));
    EXPECT_EQ(first.typedText(), "a");
    EXPECT_TRUE(WaitUntil([&] { return first.events().size() >= 9; }));
    const std::vector<std::string> logged = first.events();
    const std::vector<std::string> clicks(logged.begin() + 3, logged.end());
    EXPECT_EQ(clicks,
        (std::vector<std::string>{"button down 1 20 30", "button up 1 20 30", "button down 1 20 30",
            "button up 1 20 30", "button down 3 20 30", "button up 3 20 30"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "source.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "copy.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "renamed.txt"));
    EXPECT_TRUE(std::filesystem::exists(marker));

    // One trace line for every event played, problems as lines of their own.
    const std::vector<std::string> lines = platform::x11::testing::ReadLines(trace);
    const auto played = std::count_if(
        lines.begin(), lines.end(), [](const std::string &line) { return line.rfind("{\"message\":", 0) == 0; });
    EXPECT_EQ(static_cast<uint32_t>(played), events.list().count);
    EXPECT_EQ(lines.front().find("{\"message\":1038,\"paramL\":0,\"paramH\":0,\"time\":0,\"sent_ns\":"), 0U)
        << lines.front();
    const auto problems = std::count_if(
        lines.begin(), lines.end(), [](const std::string &line) { return line.rfind("{\"problem\":", 0) == 0; });
    EXPECT_EQ(problems, 3); // the second delete, the missing library, the missing sound
}

TEST_F(TolkX11Test, RecordsWhatXdotoolTypesAndClicksWithoutTheStopKey)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Record target");
    ASSERT_TRUE(logger.waitUntilFocused());
    const auto [x, y] = screenPoint("Record target", 40, 40);
    Events recorded;
    TkMessageSink notify = m_main.sink();
    ASSERT_TRUE(m_libraries.installRecordHook(notify, recorded.list(), true, true, vk::Pause));
    ASSERT_TRUE(RunXdotool({"type", "--delay", "5", "aB"}));
    ASSERT_TRUE(RunXdotool({"mousemove", std::to_string(x), std::to_string(y)}));
    ASSERT_TRUE(RunXdotool({"click", "1"}));
    ASSERT_TRUE(RunXdotool({"key", "alt+z"}));
    ASSERT_TRUE(RunXdotool({"key", "Pause"}));
    ASSERT_TRUE(WaitUntil([&] { return logger.events().size() >= 14; }));
    m_libraries.unhookRecordHook();

    struct Expected {
        uint32_t message;
        uint32_t paramL;
        uint32_t paramH;
    };
    // Keys: virtual key and scan code; flags: repeat 1, scan code, Alt, previous, release.
    const Expected expected[] = {
        {TK_WM_KEYDOWN, 0x1E41, 0x001E0001},
        {TK_WM_KEYUP, 0x1E41, 0xC01E0001},
        {TK_WM_KEYDOWN, 0x2A10, 0x002A0001},
        {TK_WM_KEYDOWN, 0x3042, 0x00300001},
        {TK_WM_KEYUP, 0x2A10, 0xC02A0001}, // xdotool lets go of Shift first
        {TK_WM_KEYUP, 0x3042, 0xC0300001},
        {TK_WM_MOUSEMOVE, static_cast<uint32_t>(x), static_cast<uint32_t>(y)},
        {TK_WM_LBUTTONDOWN, static_cast<uint32_t>(x), static_cast<uint32_t>(y)},
        {TK_WM_LBUTTONUP, static_cast<uint32_t>(x), static_cast<uint32_t>(y)},
        {TK_WM_SYSKEYDOWN, 0x3812, 0x20380001},
        {TK_WM_SYSKEYDOWN, 0x2C5A, 0x202C0001},
        {TK_WM_SYSKEYUP, 0x3812, 0xC0380001}, // and of Alt first
        {TK_WM_KEYUP, 0x2C5A, 0xC02C0001},
    };
    const TkEventList &recordedList = recorded.list();
    // The pointer is sampled as well as reported, so a busy machine may record the one move
    // more than once; a run of moves counts as its last.
    std::vector<const tagEVENTMSG *> events;
    for (uint32_t i = 0; i < recordedList.count; ++i) {
        const bool moveBeforeMove = i + 1 < recordedList.count && recordedList.events[i]->message == TK_WM_MOUSEMOVE &&
            recordedList.events[i + 1]->message == TK_WM_MOUSEMOVE;
        if (!moveBeforeMove)
            events.push_back(recordedList.events[i]);
    }
    std::string seen;
    for (const tagEVENTMSG *event : events)
        seen += std::to_string(event->message) + " " + std::to_string(event->paramL) + "; ";
    ASSERT_EQ(events.size(), std::size(expected)) << seen;
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]->message, expected[i].message) << i;
        EXPECT_EQ(events[i]->paramL, expected[i].paramL) << i;
        EXPECT_EQ(events[i]->paramH, expected[i].paramH) << i;
        if (i > 0) {
            EXPECT_GE(events[i]->time, events[i - 1]->time) << i;
        }
    }
}

TEST_F(TolkX11Test, RecordingLeavesOutWhatTavrikPlaysBack)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Mixed target");
    ASSERT_TRUE(logger.waitUntilFocused());
    Events recorded;
    TkMessageSink notify = m_main.sink();
    ASSERT_TRUE(m_libraries.installRecordHook(notify, recorded.list(), true, true, vk::Pause));
    const auto [x, y] = screenPoint("Mixed target", 30, 30);
    Events played;
    played.type("xyz");
    played.add(TK_WM_MOUSEMOVE, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    played.add(TK_WM_LBUTTONDOWN, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    played.add(TK_WM_LBUTTONUP, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    ASSERT_TRUE(play(played, 11));
    ASSERT_TRUE(RunXdotool({"type", "q"}));
    ASSERT_TRUE(WaitUntil([&] { return logger.typedText() == "xyzq"; }));
    // The played keys arrived; where the click landed is the playback tests' concern.
    m_libraries.unhookRecordHook();
    const TkEventList &list = recorded.list();
    ASSERT_EQ(list.count, 2U);
    EXPECT_EQ(list.events[0]->message, TK_WM_KEYDOWN);
    EXPECT_EQ(list.events[0]->paramL & 0xFF, vk::KeyA + 16);
    EXPECT_EQ(list.events[1]->message, TK_WM_KEYUP);
}

// Paused, the hook reports nothing and stays installed; a key that went down meanwhile is
// reported when it comes up after, and a lock switched meanwhile counts.
TEST_F(TolkX11Test, TypedKeysAreReportedExceptWhilePausedUntilUnhooked)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Typed target");
    ASSERT_TRUE(logger.waitUntilFocused());
    MessageQueue typed;
    TkMessageSink sink = typed.sink();
    ASSERT_TRUE(m_libraries.installKeyboardHook(sink));
    ASSERT_TRUE(RunXdotool({"key", "a"}));
    ASSERT_TRUE(RunXdotool({"key", "alt+x"}));
    ASSERT_TRUE(WaitUntil([&] { return typed.count(TK_WM_TYPED_KEY) >= 6; }));
    const std::vector<MessageQueue::Message> expected{
        {TK_WM_TYPED_KEY, TK_WM_KEYDOWN, 'A'},
        {TK_WM_TYPED_KEY, TK_WM_KEYUP, 'A'},
        {TK_WM_TYPED_KEY, TK_WM_SYSKEYDOWN, vk::Menu},
        {TK_WM_TYPED_KEY, TK_WM_SYSKEYDOWN, 'X'},
        {TK_WM_TYPED_KEY, TK_WM_SYSKEYUP, vk::Menu}, // xdotool lets go of Alt first
        {TK_WM_TYPED_KEY, TK_WM_KEYUP, 'X'},
    };
    EXPECT_EQ(typed.messages(), expected);

    m_libraries.pauseKeyboardHook(true);
    ASSERT_TRUE(RunXdotool({"key", "c", "Caps_Lock"}));
    ASSERT_TRUE(RunXdotool({"keydown", "y"}));
    m_libraries.pauseKeyboardHook(false);
    ASSERT_TRUE(RunXdotool({"keyup", "y"}));
    ASSERT_TRUE(RunXdotool({"key", "d", "Caps_Lock"}));
    std::vector<MessageQueue::Message> resumed = expected;
    resumed.insert(resumed.end(),
        {
            {TK_WM_TYPED_KEY, TK_WM_KEYUP, 'Y'},
            {TK_WM_TYPED_KEY, TK_WM_KEYDOWN, vk::Shift}, // Caps Lock made it a capital
            {TK_WM_TYPED_KEY, TK_WM_KEYDOWN, 'D'},
            {TK_WM_TYPED_KEY, TK_WM_KEYUP, 'D'},
            {TK_WM_TYPED_KEY, TK_WM_KEYUP, vk::Shift},
            {TK_WM_TYPED_KEY, TK_WM_KEYDOWN, vk::Capital},
            {TK_WM_TYPED_KEY, TK_WM_KEYUP, vk::Capital},
        });
    ASSERT_TRUE(WaitUntil([&] { return logger.typedText() == "axcYD"; })) << logger.typedText();
    EXPECT_EQ(typed.messages(), resumed);

    m_libraries.unhookKeyboardHook();
    ASSERT_TRUE(RunXdotool({"key", "b"}));
    ASSERT_TRUE(WaitUntil([&] { return logger.typedText() == "axcYDb"; }));
    EXPECT_EQ(typed.messages().size(), resumed.size());
}

// The connections this process opened since `before` was taken.
std::vector<unsigned long> NewClients(Display *display, const std::vector<unsigned long> &before)
{
    std::vector<unsigned long> added;
    for (const unsigned long base : ClientsOfProcess(display, ::getpid())) {
        if (std::find(before.begin(), before.end(), base) == before.end())
            added.push_back(base);
    }
    return added;
}

// The recorder's connection closed from outside (as xkill does): the recording ends by
// itself with the cancel message, the process goes on, and recording works again. The
// pointer-watching recorder finds out through a request, the keyboard-only one by reading.
TEST_F(TolkX11Test, AKilledRecordingConnectionCancelsTheRecordingAndTheProcessGoesOn)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Killed recorder");
    ASSERT_TRUE(logger.waitUntilFocused());
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "keyboard and mouse" : "keyboard only");
        MessageQueue notify;
        TkMessageSink sink = notify.sink();
        const std::vector<unsigned long> before = ClientsOfProcess(m_display.get(), ::getpid());
        ASSERT_FALSE(before.empty()) << "the server lacks X-Resource 1.2";
        Events recorded;
        ASSERT_TRUE(m_libraries.installRecordHook(sink, recorded.list(), true, mouse, vk::Pause));
        const std::vector<unsigned long> recorder = NewClients(m_display.get(), before);
        ASSERT_EQ(recorder.size(), 1U);
        ASSERT_TRUE(KillClient(m_display.get(), recorder.front()));
        ASSERT_TRUE(notify.waitFor(TK_WM_CANCELJOURNAL));
        m_libraries.unhookRecordHook();
        EXPECT_EQ(notify.count(TK_WM_CANCELJOURNAL), 1U);
        EXPECT_TRUE(NewClients(m_display.get(), before).empty());

        // The library records again, on a connection of its own.
        Events again;
        ASSERT_TRUE(m_libraries.installRecordHook(sink, again.list(), true, mouse, vk::Pause));
        ASSERT_TRUE(RunXdotool({"type", "k"}));
        ASSERT_TRUE(WaitUntil([&] { return logger.typedText().find('k') != std::string::npos; }));
        m_libraries.unhookRecordHook();
        ASSERT_GE(again.list().count, 2U);
        EXPECT_EQ(again.list().events[0]->message, TK_WM_KEYDOWN);
        EXPECT_EQ(again.list().events[0]->paramL & 0xFF, vk::KeyA + ('k' - 'a'));
        EXPECT_EQ(notify.count(TK_WM_CANCELJOURNAL), 1U);
    }
}

// Typed-key reporting whose connection is closed from outside ends quietly and can start
// again.
TEST_F(TolkX11Test, AKilledTypedKeyConnectionEndsTheReportingQuietly)
{
    KeyLogger logger(TAVRIK_PROGRAM_DIR, "Killed reporter");
    ASSERT_TRUE(logger.waitUntilFocused());
    MessageQueue typed;
    TkMessageSink sink = typed.sink();
    const std::vector<unsigned long> before = ClientsOfProcess(m_display.get(), ::getpid());
    ASSERT_TRUE(m_libraries.installKeyboardHook(sink));
    const std::vector<unsigned long> reporter = NewClients(m_display.get(), before);
    ASSERT_EQ(reporter.size(), 1U);
    ASSERT_TRUE(KillClient(m_display.get(), reporter.front()));
    ASSERT_TRUE(RunXdotool({"key", "a"}));
    ASSERT_TRUE(WaitUntil([&] { return logger.typedText() == "a"; }));
    m_libraries.unhookKeyboardHook();
    EXPECT_TRUE(NewClients(m_display.get(), before).empty());
    ASSERT_TRUE(m_libraries.installKeyboardHook(sink));
    ASSERT_TRUE(RunXdotool({"key", "b"}));
    ASSERT_TRUE(WaitUntil([&] { return typed.count(TK_WM_TYPED_KEY) >= 2; }));
    EXPECT_EQ(typed.messages().back(), (MessageQueue::Message{TK_WM_TYPED_KEY, TK_WM_KEYUP, 'B'}));
    // The reporting thread ends before the queue it posts to goes out of scope.
    m_libraries.unhookKeyboardHook();
}

// The X server goes away during a recording: the sink gets the cancel message and the
// process lives on. Its own server, since this one does not come back.
TEST(TolkServerLoss, TheServerGoingAwayCancelsTheRecordingAndTheProcessGoesOn)
{
    std::string error;
    std::unique_ptr<platform::x11::testing::XSession> session = platform::x11::testing::XSession::start(false, error);
    ASSERT_NE(session, nullptr) << error;
    platform::HookLibraries libraries{TAVRIK_PROGRAM_DIR};
    ASSERT_TRUE(libraries.journalLoaded()) << libraries.journalError();
    ASSERT_TRUE(libraries.keyboardLoaded()) << libraries.keyboardError();
    MessageQueue notify;
    TkMessageSink sink = notify.sink();
    Events recorded;
    ASSERT_TRUE(libraries.installRecordHook(sink, recorded.list(), true, false, vk::Pause));
    ASSERT_TRUE(libraries.installKeyboardHook(sink));
    ASSERT_EQ(::kill(session->serverPid(), SIGKILL), 0);
    ASSERT_TRUE(notify.waitFor(TK_WM_CANCELJOURNAL));
    libraries.unhookRecordHook();
    libraries.unhookKeyboardHook();
    EXPECT_EQ(notify.count(TK_WM_CANCELJOURNAL), 1U);
    // Recording cannot start without a server, and says so.
    Events none;
    EXPECT_FALSE(libraries.installRecordHook(sink, none.list(), true, true, vk::Pause));
}

} // namespace
} // namespace tavrik::hooks
