#include "tolk_player.h"

#include "contract/event_memory.h"
#include "injected_events.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/posix/program_files.h"
#include "playback/launching.h"
#include "playback/special_event.h"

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

using playback::Click;
using playback::FileOperation;

namespace {

// How long an activated window is given to take the focus before keys follow.
constexpr int64_t kFocusWaitMs = 1000;
constexpr int64_t kClickGapMs = 40;

// The folder libtolk.so was loaded from, where its helper programs live.
std::string LibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&LibraryFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

} // namespace

std::unique_ptr<Player> Player::create(int backend, const TkMessageSink &mainWindow, const TkEventList &list,
    uint32_t start, const TkMessageSink *progress)
{
    std::unique_ptr<PlayerDevices> devices = OpenPlayerDevices(backend);
    if (devices == nullptr)
        return nullptr;
    return std::unique_ptr<Player>(new Player(std::move(devices), mainWindow, list, start, progress));
}

Player::Player(std::unique_ptr<PlayerDevices> devices, const TkMessageSink &mainWindow, const TkEventList &list,
    uint32_t start, const TkMessageSink *progress)
    : m_devices(std::move(devices)), m_mainWindow(mainWindow), m_list(list), m_start(start)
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
    if (!m_thread.joinable())
        return;
    // A fault on the playback thread stops playback from that thread's signal handler;
    // it cannot wait for itself, and sends nothing more once it is there.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

void Player::post(const TkMessageSink &sink, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (sink.post != nullptr)
        sink.post(sink.context, message, wParam, lParam);
}

int64_t Player::now()
{
    return MonotonicNanos();
}

bool Player::waitUntil(int64_t deadline)
{
    using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC, as MonotonicNanos
    const auto until = Clock::time_point(std::chrono::nanoseconds(deadline));
    std::unique_lock lock(m_mutex);
    m_wake.wait_until(lock, until, [this] { return m_stopRequested.load(); });
    return !m_stopRequested;
}

bool Player::waitFor(int64_t milliseconds)
{
    return waitUntil(MonotonicNanos() + milliseconds * 1'000'000);
}

void Player::run()
{
    PlaybackLoop loop(m_list, m_start, m_devices->sink(), m_devices->keyboard(), *this, *this);
    const PlaybackOutcome outcome = loop.run();
    if (m_trace != nullptr)
        (void)std::fflush(m_trace);
    // The connection is closed as soon as playback ends, not when the next one starts.
    m_devices.reset();
    // Finished before the post: the program may install the next playback as soon as the
    // message arrives.
    m_finished = true;
    if (outcome.posted)
        post(m_mainWindow, TK_WM_PLAYBACK_EVENT, outcome.code, static_cast<intptr_t>(outcome.index));
    else
        post(m_mainWindow, TK_WM_PLAYBACK_EVENT, 0, 0);
}

void Player::progress(uint32_t percent)
{
    if (m_progress)
        post(*m_progress, TK_WM_PLAYBACK_PROGRESS, percent, 0);
}

void Player::pointerAt(int x, int y)
{
    if (m_progress)
        post(*m_progress, TK_WM_PLAYBACK_MOUSE, static_cast<uintptr_t>(x), y);
}

void Player::carryOut(const playback::SpecialEvent &event)
{
    std::visit(playback::Overloaded{
                   [this](const playback::Delay &wait) { delay(wait); },
                   [this](const playback::Sound &sound) { playSound(sound); },
                   [this](const playback::Activate &window) { activate(window); },
                   [this](const playback::CallDll &call) { callLibrary(call); },
                   [this](const playback::FileIO &file) { fileOperation(file); },
                   [this](const playback::MouseClick &click) { mouseClick(click.click); },
                   // Comments, and events the program expands before a pass, do nothing here.
                   [](const auto &) {},
               },
        event);
}

void Player::skip(const playback::SpecialEventError &error)
{
    // Numbers that are no command at all were never anything to the player; a command it
    // cannot read is told about, and the macro goes on.
    if (error.problem != playback::SpecialEventProblem::NotACommand)
        reportProblem(playback::ErrorText(error));
}

void Player::delay(const playback::Delay &wait)
{
    int64_t milliseconds = wait.fromMs;
    if (wait.toMs > wait.fromMs) {
        static thread_local std::mt19937 random{std::random_device{}()};
        milliseconds = std::uniform_int_distribution<int64_t>(wait.fromMs, wait.toMs)(random);
    }
    waitFor(milliseconds);
}

void Player::playSound(const playback::Sound &sound)
{
    if (!sound.beep()) {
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
                if (sound.waitForEnd)
                    runAndWait(path, arguments);
                else
                    platform::posix::StartDetached(path, arguments, {});
                return;
            }
        }
    }
    m_devices->bell();
}

void Player::activate(const playback::Activate &params)
{
    const std::unique_ptr<platform::WindowServices> services = m_devices->windows();
    if (services == nullptr) {
        reportProblem("Activate: the desktop's windows cannot be listed");
        waitFor(params.delaySeconds * 1000);
        return;
    }
    platform::WindowServices &windows = *services;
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

void Player::callLibrary(const playback::CallDll &call)
{
    // The function runs in a helper process: a function that crashes or hangs cannot take
    // the program down, and stopping the playback ends it.
    const std::string helper = LibraryFolder() + "/tavrik-call-library";
    const std::optional<int> status = runAndWait(helper, {helper, call.library, call.function});
    if (!status)
        reportProblem("CallDLL: cannot run " + helper);
    else if (*status != 0)
        reportProblem("CallDLL: calling " + call.function + " of " + call.library + " failed");
}

void Player::fileOperation(const playback::FileIO &file)
{
    std::error_code error;
    switch (file.operation) {
    case FileOperation::Copy:
        std::filesystem::copy_file(file.source, file.target, std::filesystem::copy_options::overwrite_existing, error);
        break;
    case FileOperation::Rename:
        std::filesystem::rename(file.source, file.target, error);
        break;
    case FileOperation::Delete:
        if (!std::filesystem::remove(file.source, error) && !error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        break;
    }
    if (error)
        reportProblem("FileIO: " + playback::StoredForm(file).text + ": " + error.message());
}

void Player::mouseClick(Click click)
{
    const unsigned int button = click == Click::Right ? 3 : 1;
    const int clicks = click == Click::Double ? 2 : 1;
    for (int i = 0; i < clicks; ++i) {
        // A short pause between the clicks of a double click, well inside any double-click
        // time: a window manager that grabs the button synchronously (to raise and focus on
        // click) must have let go of the first press before the second arrives.
        if (i > 0 && !waitFor(kClickGapMs))
            return;
        m_devices->sink().button(button, true);
        m_devices->sink().button(button, false);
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

void Player::sent(const tagEVENTMSG &event)
{
    const int64_t sent = MonotonicNanos();
    if (m_trace == nullptr)
        return;
    (void)std::fprintf(m_trace, "{\"message\":%u,\"paramL\":%u,\"paramH\":%u,\"time\":%d,\"sent_ns\":%lld}\n",
        event.message, event.paramL, event.paramH, event.time, static_cast<long long>(sent));
}

} // namespace tavrik::hooks
