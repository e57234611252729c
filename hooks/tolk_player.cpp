#include "tolk_player.h"

#include "contract/event_memory.h"
#include "injected_events.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/posix/program_files.h"
#include "platform/x11/key_mapping.h"
#include "platform/x11/x11_window_services.h"
#include "playback/launching.h"
#include "playback/playback_pacer.h"
#include "playback/special_event_fields.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tavrik::hooks {

using contract::IsKeyboardMessage;
using contract::IsMouseMessage;
using playback::ActivateParams;
using playback::CallLibraryParams;
using playback::FileOperation;
namespace MouseClickKind = playback::MouseClickKind;
using playback::ParseActivate;
using playback::ParseCallLibrary;
using playback::ParseFileOperation;
using playback::ParseSound;
using playback::PlaybackPacer;
using playback::SoundParams;

namespace {

// Codes the program carries out: the player posts them and stops.
constexpr uint32_t kPause = TK_EV_PAUSE;
constexpr uint32_t kEnterData = TK_EV_ENTERDATA;
constexpr uint32_t kReboot = TK_EV_REBOOT;
constexpr uint32_t kEmail = TK_EV_EMAIL;
constexpr uint32_t kGetEmail = TK_EV_GETEMAIL;
// Codes the player carries out.
constexpr uint32_t kDelay = TK_EV_DELAY;
constexpr uint32_t kSound = TK_EV_SOUND;
constexpr uint32_t kActivate = TK_EV_ACTIVATE;
constexpr uint32_t kCallLibrary = TK_EV_CALLDLL;
constexpr uint32_t kFileIO = TK_EV_FILEIO;
constexpr uint32_t kMouseClick = TK_EV_MOUSECLICK;

// At the fastest speed the player waits for the server after this many events, so that it
// never runs ahead of what the display has taken in.
constexpr unsigned kEventsPerSync = 64;
// How long an activated window is given to take the focus before keys follow.
constexpr int64_t kFocusWaitMs = 1000;
constexpr int64_t kClickGapMs = 40;

bool IsPostedCode(uint32_t code)
{
    return code == kPause || code == kEnterData || code == kReboot || code == kEmail || code == kGetEmail;
}

std::string EventString(const tagEVENTMSG &event)
{
    return event.text != nullptr ? std::string(event.text) : std::string();
}

// The folder libtolk.so was loaded from, where its helper programs live.
std::string LibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&LibraryFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

} // namespace

std::unique_ptr<Player> Player::create(
    const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start, const TkMessageSink *progress)
{
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    if (display == nullptr)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor) == 0)
        return nullptr;
    // The player's own events must not wait for another client's grab of the server.
    XTestGrabControl(display.get(), True);
    return std::unique_ptr<Player>(new Player(std::move(display), mainWindow, list, start, progress));
}

Player::Player(platform::x11::DisplayPtr display, const TkMessageSink &mainWindow, const TkEventList &list,
    uint32_t start, const TkMessageSink *progress)
    : m_display(std::move(display)), m_mainWindow(mainWindow), m_list(list), m_start(start)
{
    if (progress != nullptr)
        m_progress = *progress;
    const char *tracePath = std::getenv("TAVRIK_PLAYBACK_TRACE");
    if (tracePath != nullptr && *tracePath != '\0') {
        const int fd = ::open(tracePath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            m_trace = ::fdopen(fd, "a");
    }
}

Player::~Player()
{
    stop();
    if (m_trace != nullptr)
        (void)std::fclose(m_trace);
}

void Player::start()
{
    m_thread = std::thread([this] { run(); });
}

void Player::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Player::post(const TkMessageSink &sink, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (sink.post != nullptr)
        sink.post(sink.context, message, wParam, lParam);
}

bool Player::waitUntil(int64_t deadline)
{
    using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC, as MonotonicNanos
    const auto until = Clock::time_point(std::chrono::nanoseconds(deadline));
    std::unique_lock lock(m_mutex);
    m_wake.wait_until(lock, until, [this] { return m_stopRequested; });
    return !m_stopRequested;
}

bool Player::waitFor(int64_t milliseconds)
{
    return waitUntil(MonotonicNanos() + milliseconds * 1'000'000);
}

void Player::run()
{
    const platform::x11::KeycodeTable keys(m_display.get());
    PlaybackPacer pacer(m_list.speed);
    const uint32_t count = m_list.count;
    unsigned sinceSync = 0;
    uint32_t lastPercent = 101;
    for (uint32_t index = m_start; index < count; ++index) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopRequested)
                break;
        }
        const tagEVENTMSG *event = m_list.events[index];
        if (event == nullptr)
            continue;
        if (IsKeyboardMessage(event->message) || IsMouseMessage(event->message)) {
            if (!waitUntil(pacer.deadlineFor(event->time, MonotonicNanos())))
                break;
            sendInput(*event, keys);
            trace(*event, MonotonicNanos());
            if (!pacer.fastest())
                XFlush(m_display.get());
            else if (++sinceSync >= kEventsPerSync) {
                XSync(m_display.get(), False);
                sinceSync = 0;
            }
        } else {
            XSync(m_display.get(), False);
            trace(*event, MonotonicNanos());
            if (IsPostedCode(event->message)) {
                releaseHeld();
                m_display.reset();
                // Finished before the post: the program may install the next playback as
                // soon as the message arrives.
                m_finished = true;
                post(m_mainWindow, TK_WM_PLAYBACK_EVENT, event->message, static_cast<intptr_t>(index));
                return;
            }
            carryOut(*event);
            pacer.restart();
        }
        const uint32_t percent = static_cast<uint32_t>((uint64_t{index} + 1) * 100 / count);
        if (percent != lastPercent && m_progress) {
            post(*m_progress, TK_WM_PLAYBACK_PROGRESS, percent, 0);
            lastPercent = percent;
        }
    }
    releaseHeld();
    if (m_trace != nullptr)
        (void)std::fflush(m_trace);
    // The connection is closed as soon as playback ends, not when the next one starts.
    m_display.reset();
    m_finished = true;
    post(m_mainWindow, TK_WM_PLAYBACK_EVENT, 0, 0);
}

void Player::sendInput(const tagEVENTMSG &event, const platform::x11::KeycodeTable &keys)
{
    const uint32_t message = event.message;
    if (IsKeyboardMessage(message)) {
        const bool press = message == TK_WM_KEYDOWN || message == TK_WM_SYSKEYDOWN;
        const bool release = message == TK_WM_KEYUP || message == TK_WM_SYSKEYUP;
        const uint8_t keycode = keys.keycodeFor(event.paramL & 0xFF);
        if (keycode != 0 && (press || release))
            sendKey(keycode, press);
        return;
    }
    const int x = static_cast<int>(event.paramL);
    const int y = static_cast<int>(event.paramH);
    moveTo(x, y);
    switch (message) {
    case TK_WM_LBUTTONDOWN:
    case TK_WM_LBUTTONDBLCLK:
        sendButton(1, true);
        break;
    case TK_WM_LBUTTONUP:
        sendButton(1, false);
        break;
    case TK_WM_MBUTTONDOWN:
    case TK_WM_MBUTTONDBLCLK:
        sendButton(2, true);
        break;
    case TK_WM_MBUTTONUP:
        sendButton(2, false);
        break;
    case TK_WM_RBUTTONDOWN:
    case TK_WM_RBUTTONDBLCLK:
        sendButton(3, true);
        break;
    case TK_WM_RBUTTONUP:
        sendButton(3, false);
        break;
    default:
        break;
    }
    if (m_progress)
        post(*m_progress, TK_WM_PLAYBACK_MOUSE, static_cast<uintptr_t>(x), y);
}

void Player::sendKey(uint8_t keycode, bool press)
{
    InjectedEvents::instance().note(press ? KeyPress : KeyRelease, keycode);
    XTestFakeKeyEvent(m_display.get(), keycode, press ? True : False, CurrentTime);
    if (press)
        m_heldKeys.insert(keycode);
    else
        m_heldKeys.erase(keycode);
}

void Player::sendButton(unsigned int button, bool press)
{
    InjectedEvents::instance().note(press ? ButtonPress : ButtonRelease, button);
    XTestFakeButtonEvent(m_display.get(), button, press ? True : False, CurrentTime);
    // The server puts the pointer at a faked position when the motion arrives, but hands out
    // queued button events later, with the pointer's position then; waiting here keeps a
    // following motion from lending its position to this button event.
    XSync(m_display.get(), False);
    if (press)
        m_heldButtons.insert(button);
    else
        m_heldButtons.erase(button);
}

void Player::moveTo(int x, int y)
{
    InjectedEvents::instance().note(
        MotionNotify, (static_cast<uint32_t>(x & 0xFFFF) << 16) | static_cast<uint32_t>(y & 0xFFFF));
    // Screen -1 is the screen the pointer is on; XTEST moves within one screen only.
    XTestFakeMotionEvent(m_display.get(), -1, x, y, CurrentTime);
}

void Player::releaseHeld()
{
    for (const uint8_t keycode : std::set(m_heldKeys))
        sendKey(keycode, false);
    for (const unsigned int button : std::set(m_heldButtons))
        sendButton(button, false);
    XSync(m_display.get(), False);
}

void Player::carryOut(const tagEVENTMSG &event)
{
    switch (event.message) {
    case kDelay: {
        int64_t milliseconds = event.paramL;
        if (event.paramH != 0 && event.paramH > event.paramL) {
            static thread_local std::mt19937 random{std::random_device{}()};
            milliseconds = std::uniform_int_distribution<int64_t>(event.paramL, event.paramH)(random);
        }
        waitFor(milliseconds);
        break;
    }
    case kSound:
        playSound(EventString(event));
        break;
    case kActivate:
        activate(EventString(event));
        break;
    case kCallLibrary:
        callLibrary(EventString(event));
        break;
    case kFileIO:
        fileOperation(EventString(event));
        break;
    case kMouseClick:
        mouseClick(event.paramH);
        break;
    default:
        // Comments, and codes the program expands before a pass, do nothing here.
        break;
    }
}

void Player::playSound(const std::string &text)
{
    const SoundParams sound = ParseSound(text);
    if (!sound.beep) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(sound.file, error)) {
            reportProblem("Sound: the file \"" + sound.file + "\" does not exist");
        } else {
            // The first sound player found; none (or no sound device) is not an error.
            for (const char *player : {"paplay", "pw-play", "aplay"}) {
                const std::string path =
                    platform::posix::SearchPath(player, platform::posix::SearchPathVariable(), true);
                if (path.empty())
                    continue;
                const std::vector<std::string> arguments{player, sound.file};
                if (sound.wait)
                    runAndWait(path, arguments);
                else
                    platform::posix::StartDetached(path, arguments, {});
                return;
            }
        }
    }
    XBell(m_display.get(), 0);
    XFlush(m_display.get());
}

void Player::activate(const std::string &text)
{
    const ActivateParams params = ParseActivate(text);
    if (!params.valid) {
        reportProblem("Activate: cannot read \"" + text + "\"");
        return;
    }
    platform::x11::X11WindowServices windows(m_display.get());
    platform::posix::DesktopLauncher launcher;
    const playback::LaunchAndActivateResult outcome =
        playback::LaunchAndActivate(windows, launcher, params.title, params.program, params.parameters, params.folder);
    if (outcome.result == playback::LaunchResult::NotStarted)
        reportProblem("Activate: cannot start \"" + params.program + "\"");
    else if (outcome.result == playback::LaunchResult::NoWindow)
        reportProblem("Activate: no window title contains \"" + params.title + "\"");
    if (!params.title.empty() && outcome.result == playback::LaunchResult::Done) {
        // Activation is a request to the window manager; keys sent before it is granted
        // would go to the old window.
        const int64_t until = MonotonicNanos() + kFocusWaitMs * 1'000'000;
        while (MonotonicNanos() < until) {
            const platform::WindowId wanted = playback::FindWindowByPartialTitle(windows, params.title);
            if (wanted != 0 && windows.foregroundWindow() == wanted)
                break;
            if (!waitFor(10))
                return;
        }
    }
    waitFor(params.delaySeconds * 1000);
}

void Player::callLibrary(const std::string &text)
{
    const CallLibraryParams call = ParseCallLibrary(text);
    if (call.library.empty() || call.function.empty()) {
        reportProblem("CallDLL: cannot read \"" + text + "\"");
        return;
    }
    // The function runs in a helper process: a function that crashes or hangs cannot take
    // the program down, and stopping the playback ends it.
    const std::string helper = LibraryFolder() + "/tavrik-call-library";
    const std::optional<int> status = runAndWait(helper, {helper, call.library, call.function});
    if (!status)
        reportProblem("CallDLL: cannot run " + helper);
    else if (*status != 0)
        reportProblem("CallDLL: calling " + call.function + " of " + call.library + " failed");
}

void Player::fileOperation(const std::string &text)
{
    const FileOperation operation = ParseFileOperation(text);
    std::error_code error;
    switch (operation.kind) {
    case FileOperation::Copy:
        std::filesystem::copy_file(
            operation.source, operation.target, std::filesystem::copy_options::overwrite_existing, error);
        break;
    case FileOperation::Rename:
        std::filesystem::rename(operation.source, operation.target, error);
        break;
    case FileOperation::Delete:
        if (!std::filesystem::remove(operation.source, error) && !error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        break;
    case FileOperation::Invalid:
        reportProblem("FileIO: cannot read \"" + text + "\"");
        return;
    }
    if (error)
        reportProblem("FileIO: " + text + ": " + error.message());
}

void Player::mouseClick(uint32_t kind)
{
    const unsigned int button = kind == MouseClickKind::Right ? 3 : 1;
    const int clicks = kind == MouseClickKind::Double ? 2 : 1;
    if (kind != MouseClickKind::Double && kind != MouseClickKind::Left && kind != MouseClickKind::Right) {
        reportProblem("MouseClick: unknown kind " + std::to_string(kind));
        return;
    }
    for (int i = 0; i < clicks; ++i) {
        // A short pause between the clicks of a double click, well inside any double-click
        // time: a window manager that grabs the button synchronously (to raise and focus on
        // click) must have let go of the first press before the second arrives.
        if (i > 0 && !waitFor(kClickGapMs))
            return;
        sendButton(button, true);
        sendButton(button, false);
    }
}

std::optional<int> Player::runAndWait(const std::string &path, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0)
            return std::nullopt;
        if (!waitFor(5)) {
            ::kill(child, SIGTERM);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
    }
}

void Player::reportProblem(const std::string &text)
{
    // The contract has no message for these: the macro goes on, and the problem is told
    // on the standard error and in the trace.
    (void)std::fprintf(stderr, "libtolk: %s\n", text.c_str());
    if (m_trace != nullptr) {
        std::string escaped;
        for (const char c : text) {
            if (c == '"' || c == '\\')
                escaped += '\\';
            if (static_cast<unsigned char>(c) >= 0x20)
                escaped += c;
        }
        (void)std::fprintf(m_trace, "{\"problem\":\"%s\"}\n", escaped.c_str());
    }
}

void Player::trace(const tagEVENTMSG &event, int64_t sent)
{
    if (m_trace == nullptr)
        return;
    (void)std::fprintf(m_trace, "{\"message\":%u,\"paramL\":%u,\"paramH\":%u,\"time\":%d,\"sent_ns\":%lld}\n",
        event.message, event.paramL, event.paramH, event.time, static_cast<long long>(sent));
}

} // namespace tavrik::hooks
