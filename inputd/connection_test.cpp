#include "connection.h"

#include "contract/virtual_keys.h"
#include "platform/evdev/kernel_hot_keys.h"
#include "platform/evdev/testing/kernel_events.h"

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tavrik::inputd {
namespace {

namespace evdev = platform::evdev;
using evdev::testing::Codes;
using evdev::testing::Event;
using evdev::testing::Join;
using evdev::testing::KeyFrame;
using evdev::testing::Pipe;
using evdev::testing::ReadEvents;
using evdev::testing::WriteEvents;

constexpr uid_t kUser = 1000;
constexpr pid_t kPid = 4242;

SessionFacts ActiveLocalSession()
{
    return SessionFacts{true, "3", kUser, true, false, "seat0"};
}

class FakeSessions final : public SessionLookup {
public:
    SessionFacts sessionOf(const PeerCredentials & /*peer*/) override
    {
        const std::lock_guard lock(m_mutex);
        return m_facts;
    }
    void set(SessionFacts facts)
    {
        const std::lock_guard lock(m_mutex);
        m_facts = std::move(facts);
    }

private:
    std::mutex m_mutex;
    SessionFacts m_facts = ActiveLocalSession();
};

// Devices are pipes: the test writes the kernel's records into their write ends. Each
// opening is a descriptor of its own, as opening a device node is.
class FakeDevices final : public DeviceSource {
public:
    FakeDevices() { ::fcntl(m_arrivals.read, F_SETFL, O_NONBLOCK); }
    ~FakeDevices() override
    {
        for (const auto &[path, device] : m_writers)
            ::close(device);
        for (const std::vector<OpenedDevice> *list : {&m_present, &m_arrived}) {
            for (const OpenedDevice &device : *list)
                ::close(device.fd);
        }
        ::close(m_arrivals.read);
        ::close(m_arrivals.write);
    }
    // The write end of a device that is there from the start.
    int present(const std::string &path, evdev::DeviceInfo info)
    {
        const std::lock_guard lock(m_mutex);
        return make(path, std::move(info), m_present);
    }
    // The write end of a device plugged in now.
    int plug(const std::string &path, evdev::DeviceInfo info)
    {
        const std::lock_guard lock(m_mutex);
        const int writer = make(path, std::move(info), m_arrived);
        [[maybe_unused]] const ssize_t wrote = ::write(m_arrivals.write, "x", 1);
        return writer;
    }
    void unplug(const std::string &path)
    {
        const std::lock_guard lock(m_mutex);
        ::close(m_writers.at(path));
        m_writers.erase(path);
    }
    std::vector<OpenedDevice> openPresent() override
    {
        const std::lock_guard lock(m_mutex);
        return Opened(m_present);
    }
    [[nodiscard]] int arrivals() const override { return m_arrivals.read; }
    std::vector<OpenedDevice> openArrived() override
    {
        const std::lock_guard lock(m_mutex);
        char drain[16];
        while (::read(m_arrivals.read, drain, sizeof drain) > 0) { }
        std::vector<OpenedDevice> arrived = Opened(m_arrived);
        m_present.insert(m_present.end(), m_arrived.begin(), m_arrived.end());
        m_arrived.clear();
        return arrived;
    }

private:
    static std::vector<OpenedDevice> Opened(std::vector<OpenedDevice> devices)
    {
        for (OpenedDevice &device : devices)
            device.fd = ::fcntl(device.fd, F_DUPFD_CLOEXEC, 0);
        return devices;
    }

    int make(const std::string &path, evdev::DeviceInfo info, std::vector<OpenedDevice> &into)
    {
        const Pipe pipe;
        into.push_back({pipe.read, path, std::move(info)});
        m_writers[path] = pipe.write;
        return pipe.write;
    }

    std::mutex m_mutex;
    std::vector<OpenedDevice> m_present;
    std::vector<OpenedDevice> m_arrived;
    std::map<std::string, int> m_writers;
    Pipe m_arrivals;
};

// Virtual devices are pipes too: the test reads what the helper wrote to them.
class FakeVirtualDevices final : public VirtualDeviceMaker {
public:
    std::variant<VirtualPair, std::string> create(int width, int height) override
    {
        const std::lock_guard lock(m_mutex);
        size = {width, height};
        const Pipe keyboardPipe;
        const Pipe pointerPipe;
        keyboard = keyboardPipe.read;
        pointer = pointerPipe.read;
        m_writers = {keyboardPipe.write, pointerPipe.write};
        return VirtualPair{keyboardPipe.write, pointerPipe.write};
    }
    void destroyAll() override
    {
        const std::lock_guard lock(m_mutex);
        for (const int fd : m_writers)
            ::close(fd);
        m_writers.clear();
        ++destroyed;
    }
    std::pair<int, int> size;
    int keyboard = -1;
    int pointer = -1;
    int destroyed = 0;

private:
    std::mutex m_mutex;
    std::vector<int> m_writers;
};

const evdev::DeviceInfo kKeyboard{"AT keyboard", true, false, {}, {}};
const evdev::DeviceInfo kMouse{"USB mouse", false, true, {}, {}};

// A helper serving one end of a socket pair on a thread of its own; the test is the peer.
class Served {
public:
    Served()
    {
        std::signal(SIGPIPE, SIG_IGN);
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        m_peer = ends[0];
        m_thread = std::thread([this, server = ends[1]] {
            Connection connection(server, PeerCredentials{kPid, kUser}, sessions, devices, virtualDevices,
                [this](const std::string &line) {
                    const std::lock_guard lock(m_logMutex);
                    m_log.push_back(line);
                });
            connection.run();
        });
    }
    ~Served()
    {
        closePeer();
        m_thread.join();
        for (const int fd : m_fds)
            ::close(fd);
    }
    // The peer's end, for a client of the program's own.
    int releasePeer()
    {
        const int peer = m_peer;
        m_peer = -1;
        return peer;
    }
    void closePeer()
    {
        if (m_peer >= 0)
            ::close(m_peer);
        m_peer = -1;
    }
    void send(const std::string &bytes) const
    {
        ASSERT_EQ(::send(m_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // The next reply line; "<end>" when the helper closed the connection, "<silence>" when
    // nothing came within two seconds.
    std::string reply()
    {
        for (;;) {
            if (std::optional<std::string> line = m_reader.next())
                return *line;
            pollfd wait{m_peer, POLLIN, 0};
            if (::poll(&wait, 1, 2000) <= 0)
                return "<silence>";
            const std::optional<evdev::Received> received = evdev::ReceiveSome(m_peer, false);
            if (!received)
                return "<end>";
            m_fds.insert(m_fds.end(), received->fds.begin(), received->fds.end());
            m_reader.add(received->bytes);
        }
    }
    // The descriptor that came with the replies, oldest first.
    int takeFd()
    {
        if (m_fds.empty())
            return -1;
        const int fd = m_fds.front();
        m_fds.pop_front();
        return fd;
    }
    std::vector<std::string> log()
    {
        const std::lock_guard lock(m_logMutex);
        return m_log;
    }

    FakeSessions sessions;
    FakeDevices devices;
    FakeVirtualDevices virtualDevices;

private:
    int m_peer = -1;
    std::thread m_thread;
    evdev::LineReader m_reader{1 << 20};
    std::deque<int> m_fds;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

TEST(InputdConnectionTest, OnlyTheUserOfTheActiveLocalSessionIsServed)
{
    struct Case {
        const char *what;
        SessionFacts session;
        const char *reply;
    };
    SessionFacts anotherUser = ActiveLocalSession();
    anotherUser.uid = 1001;
    SessionFacts inactive = ActiveLocalSession();
    inactive.active = false;
    SessionFacts remote = ActiveLocalSession();
    remote.remote = true;
    remote.seat.clear();
    SessionFacts otherSeat = ActiveLocalSession();
    otherSeat.seat = "seat1";
    const Case cases[] = {
        {"the active local session", ActiveLocalSession(), "OK watching"},
        {"another user's session", anotherUser, "ERR denied: session 3 belongs to another user"},
        {"an inactive session", inactive, "ERR denied: session 3 is not the active session"},
        {"a remote session", remote, "ERR denied: session 3 is a remote session"},
        {"a session on another seat", otherSeat, "ERR denied: session 3 is not on the local seat"},
        {"no session", SessionFacts{}, "ERR denied: the process belongs to no login session"},
    };
    for (const Case &c : cases) {
        Served served;
        served.sessions.set(c.session);
        served.devices.present("/dev/input/event0", kKeyboard);
        served.send("HELLO 1\nWATCH keys\n");
        EXPECT_EQ(served.reply(), "OK tavrik-inputd 1") << c.what;
        EXPECT_EQ(served.reply(), c.reply) << c.what;
        served.send("UINPUT 800 600\n");
        const std::string uinput = served.reply();
        const bool allowed = std::string(c.reply).rfind("OK", 0) == 0;
        if (allowed) {
            EXPECT_EQ(uinput, "DEVICE k - - - - AT keyboard") << c.what;
            EXPECT_EQ(served.reply(), "OK uinput") << c.what;
            EXPECT_EQ(served.log().front(), "granted key events to uid 1000 (pid 4242, session 3)");
        } else {
            EXPECT_EQ(uinput, c.reply) << c.what;
            // Both refusals are logged, with who asked and why.
            const std::vector<std::string> log = served.log();
            ASSERT_EQ(log.size(), 2U) << c.what;
            EXPECT_EQ(log[0].rfind("refused WATCH keys to uid 1000 (pid 4242", 0), 0U) << log[0];
            EXPECT_EQ(log[1].rfind("refused UINPUT 800 600 to uid 1000", 0), 0U) << log[1];
            EXPECT_EQ(served.takeFd(), -1) << c.what;
        }
    }
}

TEST(InputdConnectionTest, MalformedAndOversizedRequestsAreRefused)
{
    Served served;
    const char *malformed[] = {"HELLO", "HELLO one", "WATCH", "WATCH mouse", "WATCH keys keys", "UINPUT 0 600",
        "UINPUT 800", "UINPUT 99999999999 1", "unwatch", "", "WATCH\tkeys", "HELLO 1 \x01"};
    for (const char *request : malformed) {
        served.send(std::string(request) + "\n");
        const std::string reply = served.reply();
        EXPECT_EQ(reply.rfind("ERR ", 0), 0U) << request << ": " << reply;
    }
    served.send("HELLO 2\n");
    EXPECT_EQ(served.reply(), "ERR protocol version 1 only");
    // The connection still serves after all that.
    served.send("HELLO 1\n");
    EXPECT_EQ(served.reply(), "OK tavrik-inputd 1");
    // A request longer than the limit ends it, even before its line feed comes.
    served.send("HELLO 1\n" + std::string(evdev::kMaxRequestLength + 1, 'A'));
    EXPECT_EQ(served.reply(), "OK tavrik-inputd 1");
    EXPECT_EQ(served.reply(), "ERR request longer than 128 bytes");
    EXPECT_EQ(served.reply(), "<end>");
    EXPECT_EQ(served.log().back(), "refused an oversized request of uid 1000 (pid 4242); connection closed");
}

TEST(InputdConnectionTest, AWatchPassesKeyboardsAndMiceAsTheyComeAndGo)
{
    Served served;
    const int keyboard = served.devices.present("/dev/input/event0", kKeyboard);
    const int mouse = served.devices.present("/dev/input/event1", kMouse);
    served.send("WATCH keys\n");
    EXPECT_EQ(served.reply(), "OK watching");
    // Only the keyboard while no mouse events are asked for.
    EXPECT_EQ(served.reply(), "DEVICE k - - - - AT keyboard");
    const int keyboardStream = served.takeFd();
    ASSERT_GE(keyboardStream, 0);
    // Key events and frames pass; scan codes (EV_MSC) and the LEDs do not, nor buttons.
    ASSERT_TRUE(WriteEvents(keyboard,
        {Event(EV_MSC, MSC_SCAN, 30), Event(EV_KEY, KEY_A, 1), Event(EV_LED, LED_CAPSL, 1), Event(EV_KEY, BTN_LEFT, 1),
            Event(EV_SYN, SYN_REPORT, 0)}));

    served.send("WATCH keys mouse\n");
    // A new watch ends the old one.
    EXPECT_EQ(Codes(ReadEvents(keyboardStream)), (std::vector<uint16_t>{KEY_A, SYN_REPORT}));
    ::close(keyboardStream);
    EXPECT_EQ(served.reply(), "OK watching");
    EXPECT_EQ(served.reply(), "DEVICE k - - - - AT keyboard");
    EXPECT_EQ(served.reply(), "DEVICE p - - - - USB mouse");
    const int keyboardAgain = served.takeFd();
    const int mouseStream = served.takeFd();
    ASSERT_GE(mouseStream, 0);

    // A tablet is plugged in; the mouse is unplugged: its stream ends, the others go on.
    const int tablet = served.devices.plug("/dev/input/event2",
        evdev::DeviceInfo{"pen tablet", false, true, evdev::AxisRange{0, 4095}, evdev::AxisRange{0, 2047}});
    EXPECT_EQ(served.reply(), "DEVICE p 0 4095 0 2047 pen tablet");
    const int tabletStream = served.takeFd();
    ASSERT_TRUE(
        WriteEvents(mouse, {Event(EV_REL, REL_X, 3), Event(EV_KEY, BTN_LEFT, 1), Event(EV_SYN, SYN_REPORT, 0)}));
    served.devices.unplug("/dev/input/event1");
    EXPECT_EQ(Codes(ReadEvents(mouseStream)), (std::vector<uint16_t>{REL_X, BTN_LEFT, SYN_REPORT}));
    ASSERT_TRUE(WriteEvents(tablet, {Event(EV_ABS, ABS_X, 100), Event(EV_SYN, SYN_REPORT, 0)}));
    ASSERT_TRUE(WriteEvents(keyboard, KeyFrame(KEY_B, 1)));

    served.send("UNWATCH\n");
    EXPECT_EQ(served.reply(), "OK unwatched");
    EXPECT_EQ(Codes(ReadEvents(tabletStream)), (std::vector<uint16_t>{ABS_X, SYN_REPORT}));
    EXPECT_EQ(Codes(ReadEvents(keyboardAgain)), (std::vector<uint16_t>{KEY_B, SYN_REPORT}));
    for (const int fd : {keyboardAgain, mouseStream, tabletStream})
        ::close(fd);
    const std::vector<std::string> log = served.log();
    EXPECT_NE(std::find(log.begin(), log.end(), "/dev/input/event1 is gone (the device's stream ended)"), log.end());
    EXPECT_NE(
        std::find(log.begin(), log.end(), "granted key and mouse events to uid 1000 (pid 4242, session 3)"), log.end());
}

TEST(InputdConnectionTest, PlaybackGoesThroughPipesToTheVirtualDevicesUntilAccessEnds)
{
    Served served;
    served.devices.present("/dev/input/event0", kKeyboard);
    served.send("UINPUT 1920 1080\nWATCH keys\n");
    EXPECT_EQ(served.reply(), "OK uinput");
    EXPECT_EQ(served.virtualDevices.size, (std::pair<int, int>{1920, 1080}));
    const int keyboard = served.takeFd();
    const int pointer = served.takeFd();
    ASSERT_GE(pointer, 0);
    EXPECT_EQ(served.reply(), "OK watching");
    EXPECT_EQ(served.reply(), "DEVICE k - - - - AT keyboard");
    const int watched = served.takeFd();
    ASSERT_TRUE(WriteEvents(keyboard, {Event(EV_KEY, KEY_A, 1), Event(EV_SYN, SYN_REPORT, 0), Event(EV_LED, 0, 1)}));
    ASSERT_TRUE(WriteEvents(pointer, {Event(EV_ABS, ABS_X, 5), Event(EV_ABS, ABS_Y, 6), Event(EV_SYN, SYN_REPORT, 0)}));

    // The user switches to another session: within a second the watch ends and the
    // virtual devices are taken away.
    SessionFacts inactive = ActiveLocalSession();
    inactive.active = false;
    served.sessions.set(inactive);
    EXPECT_EQ(served.reply(), "ERR denied: session 3 is not the active session");
    EXPECT_EQ(Codes(ReadEvents(served.virtualDevices.keyboard)), (std::vector<uint16_t>{KEY_A, SYN_REPORT}));
    EXPECT_EQ(Codes(ReadEvents(served.virtualDevices.pointer)), (std::vector<uint16_t>{ABS_X, ABS_Y, SYN_REPORT}));
    EXPECT_EQ(served.virtualDevices.destroyed, 1);
    EXPECT_TRUE(ReadEvents(watched).empty());
    const std::vector<std::string> log = served.log();
    EXPECT_NE(std::find(log.begin(), log.end(),
                  "granted a virtual keyboard and pointer (1920x1080) to uid 1000 (pid 4242, session 3)"),
        log.end());
    EXPECT_EQ(log.back(), "access of uid 1000 (pid 4242, session 3) ended: session 3 is not the active session");
    for (const int fd : {keyboard, pointer, watched})
        ::close(fd);
}

// Waits until the descriptor is readable, at most two seconds.
bool Readable(int fd)
{
    pollfd wait{fd, POLLIN, 0};
    return ::poll(&wait, 1, 2000) == 1;
}

TEST(InputdConnectionTest, TheProgramsHotKeysFireFromTheHelpersKeyboards)
{
    namespace vk = contract::vk;
    Served served;
    const int keyboard = served.devices.present("/dev/input/event0", kKeyboard);
    auto client = std::make_unique<evdev::InputdClient>(served.releasePeer());
    ASSERT_EQ(client->request(evdev::HelloRequest{1}), std::nullopt);
    auto watch = evdev::KernelInputWatch::start(std::move(client), false);
    ASSERT_EQ(watch.index(), 0U) << std::get<1>(watch);
    evdev::KernelHotKeys hotKeys(std::move(std::get<0>(watch)), evdev::Keymap::compile({"", "", "de", "", ""}));
    std::vector<int> fired;
    hotKeys.setHandler([&fired](int id) { fired.push_back(id); });
    const uint32_t ctrlAlt = platform::HotKeyFlag::Ctrl | platform::HotKeyFlag::Alt;
    EXPECT_TRUE(hotKeys.registerHotKey(1, vk::KeyA + 9, ctrlAlt).registered);
    EXPECT_TRUE(hotKeys.registerHotKey(2, vk::Pause, platform::HotKeyFlag::AnyOtherModifiers).registered);
    // On a German keyboard Z is the key left of X: the key that is Z, not the US key.
    EXPECT_TRUE(hotKeys.registerHotKey(3, vk::KeyA + 25, platform::HotKeyFlag::Ctrl).registered);
    EXPECT_EQ(hotKeys.probe(vk::KeyA + 9, ctrlAlt).reason, platform::kHotKeyAlreadyRegistered);
    constexpr uint32_t kReservedKey = 0x0A;
    EXPECT_EQ(hotKeys.registerHotKey(4, kReservedKey, 0).reason, platform::kHotKeyNotOnKeyboard);

    ASSERT_TRUE(WriteEvents(keyboard,
        Join({KeyFrame(KEY_LEFTCTRL, 1), KeyFrame(KEY_LEFTALT, 1), KeyFrame(KEY_J, 1), KeyFrame(KEY_J, 2),
            KeyFrame(KEY_J, 0), KeyFrame(KEY_LEFTALT, 0), KeyFrame(KEY_Y, 1), KeyFrame(KEY_Y, 0), KeyFrame(KEY_Z, 1),
            KeyFrame(KEY_Z, 0), KeyFrame(KEY_LEFTCTRL, 0), KeyFrame(KEY_LEFTSHIFT, 1), KeyFrame(KEY_J, 1),
            KeyFrame(KEY_J, 0), KeyFrame(KEY_PAUSE, 1), KeyFrame(KEY_PAUSE, 0), KeyFrame(KEY_LEFTSHIFT, 0)})));
    // A repeat fires nothing; Ctrl+Alt+J with Shift is another key; the stop key fires
    // whatever is held.
    for (int round = 0; round < 20 && fired.size() < 3; ++round) {
        if (Readable(hotKeys.fd()))
            hotKeys.processEvents();
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(hotKeys.ended());
}

} // namespace
} // namespace tavrik::inputd
