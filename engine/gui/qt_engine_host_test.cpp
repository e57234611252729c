/*
 * Drives a real PlaybackEngine on a QtEngineHost with fake platform services, and checks that the
 * host keeps the Qt event loop running. The activate delay waits on a timer instead of blocking,
 * library messages posted from other threads reach the engine on the Qt thread, and the stop key
 * ends a run whose mail is stuck on a server that never replies. RunUntil pumps events with a
 * five-second limit, so a failed condition returns false instead of hanging.
 */
#include "qt_engine_host.h"

#include "engine/testing/scripted_engine_host.h"
#include "platform/testing/fake_hot_keys.h"
#include "platform/testing/fake_journal_hooks.h"
#include "platform/testing/fake_program_launcher.h"
#include "platform/testing/fake_window_services.h"
#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrik::engine::gui {
namespace {

// Runs the event loop until `done` or five seconds passed.
template <typename Done>
bool RunUntil(Done done)
{
    // Measures the five-second limit.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // done() is checked again, so a condition that became true on the last pass still counts.
    return done();
}

MainWindowLinks Links()
{
    // Called from the host member's initialiser, so the application exists before the host and its
    // QTimer are built.
    platform::testing::OffscreenApplication();
    MainWindowLinks links;
    // The test below expects the progress window at (5, 6).
    links.settings = [] { return EngineSettings{"", "Pause", "", 5, 6}; };
    return links;
}

class QtEngineHostTest : public ::testing::Test {
protected:
    QtEngineHostTest()
    {
        // The destructor clears the engine again, so messages handled after the test body do not
        // reach an engine being destroyed.
        host.setEngine(&engine);
        auto row = std::make_unique<macros::MacroRow>();
        row->record->trigger = "Ctrl + A";
        auto &events = *(row->record->eventList = std::make_unique<macros::EventList>());
        // A single key event, with progress shown and a one-second activate delay for the window
        // titled "Editor".
        events.append(macros::MakeEvent(TK_WM_KEYDOWN, 'A', 0));
        events.showProgress = 1;
        events.delaySeconds = 1;
        events.activateTitle = "Editor";
        row->typeText = "Macro";
        list.append(std::move(row));
        // The fake has a window with that title, so the activation finds it and the run goes on.
        windows.addWindow("Editor");
    }
    ~QtEngineHostTest() override { host.setEngine(nullptr); }

    platform::testing::ScriptedMessageBoxes boxes;
    platform::testing::FakeWindowServices windows;
    platform::testing::FakeJournalHooks hooks;
    platform::testing::FakeHotKeys hotKeys;
    platform::testing::FakeProgramLauncher launcher;
    platform::UsKeyNames keys;
    testing::FakeSession session;
    macros::MacroList list;
    // Declared after the fakes and before the engine, which refers to the host and to every fake
    // above it.
    QtEngineHost host{Links(), boxes, windows};
    PlaybackEngine engine{{list, hooks, hotKeys, windows, launcher, boxes, keys, host, session, {}}};
};

TEST_F(QtEngineHostTest, TheActivateDelayKeepsTheEventLoopRunning)
{
    QElapsedTimer clock;
    clock.start();
    engine.PlayRow(0);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    // A playback only appears once the hook is installed, and that happens only after the activate
    // delay.
    ASSERT_TRUE(RunUntil([this] { return !hooks.playbacks.empty(); }));
    // Allows 50 ms of timer slack under the one-second delay.
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_GE(ticks, 10); // the loop went on handling events while the macro waited
    ASSERT_NE(host.progressWindow(), nullptr);
    EXPECT_EQ(host.progressWindow()->pos(), QPoint(5, 6));
    EXPECT_EQ(host.progressWindow()->repeatText(), "1 of 1");
}

TEST_F(QtEngineHostTest, MessagesPostedFromAnotherThreadReachTheEngineOnItsOwn)
{
    // No activate delay, so the pass starts at once.
    list.row(0).record->eventList->delaySeconds = 0;
    engine.ArmTriggers(); // hidden in the tray, where a run's end arms them again
    engine.PlayRow(0);
    ASSERT_TRUE(RunUntil([this] { return !hooks.playbacks.empty(); }));
    // The sink the engine handed to the library; posting through it from another thread is what
    // the library itself does.
    const TkMessageSink sink = hooks.playbacks.back().mainWindow;
    std::thread library([sink] {
        sink.post(sink.context, TK_WM_PLAYBACK_PROGRESS, 70, 0);
        sink.post(sink.context, TK_WM_PLAYBACK_MOUSE, 3, 4);
    });
    // Both posts are queued before the join, and they are only handled once RunUntil pumps the Qt
    // loop.
    library.join();
    // Waits for the later of the two messages; the percent is then checked as well.
    ASSERT_TRUE(RunUntil([this] { return host.progressWindow()->mouseText() == "x=3 y=4"; }));
    EXPECT_EQ(host.progressWindow()->percent(), 70);
    std::thread([sink] { sink.post(sink.context, TK_WM_PLAYBACK_EVENT, 0, 0); }).join();
    // Once this message is handled the run must be over, with the triggers armed again and the
    // progress window closed.
    ASSERT_TRUE(RunUntil([this] { return !engine.playing() && engine.triggersArmed(); }));
    EXPECT_EQ(host.progressWindow(), nullptr);
}

// A mail server that takes connections and never says a word.
class SilentMailServer {
public:
    SilentMailServer()
    {
        // The zeroed address has port 0, so the system picks a free port on the loopback address,
        // and getsockname reads it back.
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_socket, 4);
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    // Closing the socket ends the listening.
    ~SilentMailServer() { ::close(m_socket); }
    SilentMailServer(const SilentMailServer &) = delete;
    SilentMailServer &operator=(const SilentMailServer &) = delete;
    [[nodiscard]] uint16_t port() const { return m_port; }

private:
    int m_socket = -1;
    uint16_t m_port = 0;
};

// The mail of an Email event goes out on a thread of its own: the event loop runs on and
// the stop key ends the run at once, although the server never answers.
TEST(QtEngineHostMail, TheStopKeyEndsARunWhileItsMailIsBeingSent)
{
    const SilentMailServer server;
    MainWindowLinks links = Links();
    // The mail link points the Email event at the silent server.
    links.mailSettings = [&server] {
        mail::MailSettings settings;
        settings.smtpServer = "127.0.0.1";
        settings.smtpPort = std::to_string(server.port());
        return settings;
    };
    platform::testing::ScriptedMessageBoxes boxes;
    platform::testing::FakeWindowServices windows;
    platform::testing::FakeJournalHooks hooks;
    platform::testing::FakeHotKeys hotKeys;
    platform::testing::FakeProgramLauncher launcher;
    platform::UsKeyNames keys;
    testing::FakeSession session;
    macros::MacroList list;
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = "Ctrl + A";
    auto &events = *(row->record->eventList = std::make_unique<macros::EventList>());
    // Until-stopped, so only the stop key can end this run.
    events.repeatType = macros::RepeatType::UntilStopped;
    events.append(macros::MakeTextEvent(macros::EventCode::Email, 0, "(to@x)(me@x)(Subject)(Body)"));
    row->typeText = "Macro";
    list.append(std::move(row));
    QtEngineHost host{links, boxes, windows};
    PlaybackEngine engine{{list, hooks, hotKeys, windows, launcher, boxes, keys, host, session, {}}};
    host.setEngine(&engine);
    // Hot keys are posted to the host as real ones are, and are handled through the queued path.
    hotKeys.setHandler([&host](int id) { host.post(HotKeyPressed{id}); });
    engine.registerFixedHotKeys();

    engine.ArmTriggers(); // hidden in the tray, where a run's end arms them again
    engine.PlayRow(0);
    ASSERT_TRUE(RunUntil([&] { return !hooks.playbacks.empty(); }));
    const TkMessageSink sink = hooks.playbacks.back().mainWindow;
    // Reports a stop at the Email event, as the library would; the engine then starts the mail in
    // the background.
    sink.post(sink.context, TK_WM_PLAYBACK_EVENT, macros::EventCode::Email, 8);
    ASSERT_TRUE(RunUntil([&] { return engine.mailing(); }));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    ASSERT_TRUE(RunUntil([&] { return ticks >= 10; })); // the loop runs while the mail waits
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(hotKeys.press(19, platform::HotKeyFlag::Ctrl)); // Pause, with Ctrl held
    ASSERT_TRUE(RunUntil([&] { return !engine.mailing() && engine.triggersArmed(); }));
    // Well under a second, although the server never answers: the stop cancels the mail instead of
    // waiting for it.
    EXPECT_LT(clock.elapsed(), 1000);
    // Only one playback was installed, so no further pass followed the stop.
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    // No error box: the late mail result is dropped by its number.
    EXPECT_TRUE(boxes.shown.empty());
    // Cleared while both objects still exist; the engine, declared after the host, is destroyed
    // first.
    host.setEngine(nullptr);
}

} // namespace
} // namespace tavrik::engine::gui
