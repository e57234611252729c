#include "kernel_hooks.h"

#include "contract/event_memory.h"
#include "key_typist.h"
#include "platform/evdev/desktop_keymap.h"
#include "platform/evdev/kernel_input_watch.h"
#include "platform/evdev/layout_keyboard.h"
#include "platform/evdev/recording_translator.h"
#include "platform/evdev/uinput_writer.h"
#include "tolk_player.h"
#include "uinput_input_sink.h"

#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace tavrik::hooks {

namespace evdev = platform::evdev;

// Reads a watch on a thread of its own until stopped, or until the watch ends by itself.
class WatchThread {
public:
    using Ended = std::function<void(const std::string &reason)>;

    WatchThread(
        std::unique_ptr<evdev::KernelInputWatch> watch, evdev::KernelInputWatch::EventHandler handler, Ended ended)
        : m_watch(std::move(watch)), m_handler(std::move(handler)), m_ended(std::move(ended))
    {
        int wake[2] = {-1, -1};
        if (::pipe2(wake, O_CLOEXEC) == 0) {
            m_wakeRead = wake[0];
            m_wakeWrite = wake[1];
        }
        m_thread = std::thread([this] { run(); });
    }
    ~WatchThread()
    {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &byte, 1);
        m_thread.join();
        ::close(m_wakeRead);
        ::close(m_wakeWrite);
    }
    WatchThread(const WatchThread &) = delete;
    WatchThread &operator=(const WatchThread &) = delete;

private:
    void run()
    {
        pollfd watch[2] = {{m_watch->fd(), POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        for (;;) {
            if (::poll(watch, 2, -1) < 0)
                continue;
            // What arrived before the stop still counts.
            m_watch->process(m_handler);
            if (m_watch->ended()) {
                m_ended(*m_watch->ended());
                return;
            }
            if ((watch[1].revents & POLLIN) != 0)
                return;
        }
    }

    std::unique_ptr<evdev::KernelInputWatch> m_watch;
    evdev::KernelInputWatch::EventHandler m_handler;
    Ended m_ended;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::thread m_thread;
};

struct KernelHooks::VirtualDevices {
    std::unique_ptr<evdev::InputdClient> client;
    std::unique_ptr<evdev::UinputWriter> writer;
    std::chrono::steady_clock::time_point usable;
};

namespace {

// Playback into the helper's virtual devices, on the user's layout.
class KernelPlaybackBackend final : public PlaybackBackend {
public:
    KernelPlaybackBackend(
        KernelHooks::VirtualDevices &devices, const evdev::Keymap &keymap, KernelHooks::WindowsOpener windows)
        : m_devices(devices), m_keyboard(keymap), m_sink(*devices.writer), m_openWindows(std::move(windows))
    { }
    InputSink &sink() override { return m_sink; }
    platform::x11::KeyboardAccess &keyboard() override { return m_keyboard; }
    // The kernel's devices have no bell.
    void bell() override { }
    platform::WindowServices *windows() override
    {
        if (m_openWindows) {
            m_windows = m_openWindows();
            m_openWindows = nullptr;
        }
        return m_windows.get();
    }
    void beforePlayback() override { std::this_thread::sleep_until(m_devices.usable); }
    [[nodiscard]] evdev::LayoutKeyboard &layoutKeyboard() { return m_keyboard; }

private:
    KernelHooks::VirtualDevices &m_devices;
    evdev::LayoutKeyboard m_keyboard;
    UinputInputSink m_sink;
    KernelHooks::WindowsOpener m_openWindows;
    std::unique_ptr<platform::WindowServices> m_windows;
};

class NoInput final : public InputSink {
public:
    void key(uint8_t /*keycode*/, bool /*press*/) override { }
    void button(unsigned int /*button*/, bool /*press*/) override { }
    void move(int /*x*/, int /*y*/) override { }
    void sync(bool /*wait*/) override { }
};

void Post(const TkMessageSink &sink, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (sink.post != nullptr)
        sink.post(sink.context, message, wParam, lParam);
}

} // namespace

KernelHooks::KernelHooks(Setup setup) : m_setup(std::move(setup))
{ }

KernelHooks::~KernelHooks()
{
    unhookPlaybackHook();
    unhookRecordHook();
    unhookKeyboardHook();
}

bool KernelHooks::isKeyboardMsg(uint32_t message) const
{
    return contract::IsKeyboardMessage(message);
}

bool KernelHooks::isMouseMsg(uint32_t message) const
{
    return contract::IsMouseMessage(message);
}

void KernelHooks::flushEventList(TkEventList &list)
{
    contract::flushEventList(list);
}

const evdev::Keymap *KernelHooks::keymap()
{
    if (m_keymap == nullptr) {
        m_keymap = evdev::Keymap::compile(m_setup.keymap);
        if (m_keymap == nullptr)
            m_setup.notice("The keyboard layout \"" + m_setup.keymap.layout +
                "\" is unknown, so Tavrik cannot tell "
                "what the keys type.");
    }
    return m_keymap.get();
}

std::unique_ptr<evdev::KernelInputWatch> KernelHooks::startWatch(bool mouse) const
{
    std::variant<std::unique_ptr<evdev::InputdClient>, std::string> client = m_setup.connect();
    if (auto *missing = std::get_if<std::string>(&client)) {
        m_setup.notice(*missing);
        return nullptr;
    }
    std::variant<std::unique_ptr<evdev::KernelInputWatch>, std::string> watch =
        evdev::KernelInputWatch::start(std::move(std::get<0>(client)), mouse);
    if (auto *refused = std::get_if<std::string>(&watch)) {
        m_setup.notice(
            "The input helper refused Tavrik the keyboard" + std::string(mouse ? " and mouse" : "") + ": " + *refused);
        return nullptr;
    }
    return std::move(std::get<0>(watch));
}

bool KernelHooks::installRecordHook(
    const TkMessageSink &notify, TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey)
{
    unhookRecordHook();
    const evdev::Keymap *layout = keymap();
    if (layout == nullptr)
        return false;
    std::unique_ptr<evdev::KernelInputWatch> watch = startWatch(mouse);
    if (watch == nullptr)
        return false;
    auto translator = std::make_shared<evdev::RecordingTranslator>(
        *layout, m_setup.screen, evdev::RecordingChoice{keyboard, mouse, stopKey});
    const TkMessageSink sink = notify;
    m_recording = std::make_unique<WatchThread>(
        std::move(watch),
        [translator, &list](const evdev::DeviceInfo &device, const input_event &event) {
            for (const evdev::RecordedEvent &recorded : translator->feed(device, event)) {
                tagEVENTMSG *made = contract::allocEvent();
                if (made == nullptr)
                    return;
                made->message = recorded.message;
                made->paramL = recorded.paramL;
                made->paramH = recorded.paramH;
                made->time = static_cast<int32_t>(recorded.time);
                if (!contract::appendToEventList(list, made))
                    contract::freeEvent(made);
            }
        },
        [this, sink](const std::string &reason) {
            // As the system cancels a journal hook: the program ends the recording and keeps
            // what was recorded.
            m_setup.notice("The recording lost the keyboard and mouse: " + reason);
            Post(sink, TK_WM_CANCELJOURNAL, 0, 0);
        });
    return true;
}

void KernelHooks::unhookRecordHook()
{
    m_recording.reset();
}

bool KernelHooks::installKeyboardHook(const TkMessageSink &notify)
{
    unhookKeyboardHook();
    const evdev::Keymap *layout = keymap();
    if (layout == nullptr)
        return false;
    std::unique_ptr<evdev::KernelInputWatch> watch = startWatch(false);
    if (watch == nullptr)
        return false;
    auto follower = std::make_shared<evdev::KeyFollower>(*layout);
    const TkMessageSink sink = notify;
    m_typing = std::make_unique<WatchThread>(
        std::move(watch),
        [follower, sink](const evdev::DeviceInfo & /*device*/, const input_event &event) {
            if (event.type != EV_KEY)
                return;
            const std::optional<evdev::FollowedKey> key = follower->key(event.code, event.value);
            if (!key)
                return;
            for (const platform::x11::UsKeyEvent &typed : key->meaning)
                Post(sink, TK_WM_TYPED_KEY, typed.message, static_cast<intptr_t>(typed.paramL));
        },
        [this](const std::string &reason) { m_setup.notice("Typed triggers stopped working: " + reason); });
    return true;
}

void KernelHooks::unhookKeyboardHook()
{
    m_typing.reset();
}

KernelHooks::VirtualDevices *KernelHooks::virtualDevices()
{
    if (m_devices != nullptr && !m_devices->writer->failure())
        return m_devices.get();
    m_devices.reset();
    std::variant<std::unique_ptr<evdev::InputdClient>, std::string> client = m_setup.connect();
    if (auto *missing = std::get_if<std::string>(&client)) {
        m_setup.notice(*missing);
        return nullptr;
    }
    auto devices = std::make_unique<VirtualDevices>();
    devices->client = std::move(std::get<0>(client));
    std::vector<int> pipes;
    if (const std::optional<std::string> refused =
            devices->client->request(evdev::UinputRequest{m_setup.screen.width, m_setup.screen.height}, &pipes)) {
        m_setup.notice("The input helper refused Tavrik a virtual keyboard and mouse: " + *refused);
        return nullptr;
    }
    if (pipes.size() != 2) {
        for (const int fd : pipes)
            ::close(fd);
        m_setup.notice("The input helper gave no virtual keyboard and mouse.");
        return nullptr;
    }
    devices->writer = std::make_unique<evdev::UinputWriter>(pipes[0], pipes[1]);
    devices->usable = std::chrono::steady_clock::now() + m_setup.deviceSettle;
    m_devices = std::move(devices);
    return m_devices.get();
}

bool KernelHooks::installPlaybackHook(
    const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start, const TkMessageSink *progress)
{
    unhookPlaybackHook();
    const evdev::Keymap *layout = keymap();
    VirtualDevices *devices = layout == nullptr ? nullptr : virtualDevices();
    if (devices == nullptr)
        return false;
    auto backend = std::make_unique<KernelPlaybackBackend>(*devices, *layout, m_setup.windows);
    // Characters no key of the layout types cannot be bound to spare keys as on X11 (the
    // compositor owns the keymap): such a macro is not played at all, rather than typed
    // with holes.
    NoInput nowhere;
    KeyTypist(nowhere, backend->layoutKeyboard()).prepare(list, start);
    const std::string refusal = evdev::RefusalText(backend->layoutKeyboard().refused(), layout->layoutNames());
    if (!refusal.empty()) {
        m_setup.notice(refusal);
        return false;
    }
    m_player = Player::create(std::move(backend), mainWindow, list, start, progress);
    m_player->start();
    return true;
}

void KernelHooks::unhookPlaybackHook()
{
    if (m_player != nullptr)
        m_player->stop();
    m_player.reset();
}

std::variant<KernelInput, std::string> OpenKernelInput(const std::string &layoutSetting, evdev::ScreenSize screen,
    KernelHooks::Notice notice, KernelHooks::WindowsOpener windows, const std::string &socketPath)
{
    const evdev::KeymapNames names = evdev::DesktopKeymapNames(layoutSetting);
    std::unique_ptr<evdev::Keymap> keymap = evdev::Keymap::compile(names);
    if (keymap == nullptr)
        return "The keyboard layout \"" + names.layout + "\" is unknown, so Tavrik cannot tell what the keys type.";
    std::variant<std::unique_ptr<evdev::InputdClient>, std::string> client = evdev::InputdClient::connect(socketPath);
    if (auto *missing = std::get_if<std::string>(&client))
        return *missing;
    std::variant<std::unique_ptr<evdev::KernelInputWatch>, std::string> watch =
        evdev::KernelInputWatch::start(std::move(std::get<0>(client)), false);
    if (auto *refused = std::get_if<std::string>(&watch))
        return "The input helper refused Tavrik the keyboard: " + *refused;
    KernelInput input;
    input.hotKeys = std::make_unique<evdev::KernelHotKeys>(std::move(std::get<0>(watch)), std::move(keymap));
    KernelHooks::Setup setup;
    setup.connect = [socketPath] { return evdev::InputdClient::connect(socketPath); };
    setup.keymap = names;
    setup.screen = screen;
    setup.notice = std::move(notice);
    setup.windows = std::move(windows);
    input.hooks = std::make_unique<KernelHooks>(std::move(setup));
    return input;
}

} // namespace tavrik::hooks
