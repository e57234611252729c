// tavrik-input-bench: the input figures of libtolk.so and librunel.so on a private Xvfb
// display with openbox, printed as "name: value" lines.
//   playback rate    characters per second at the fastest speed into the key-logger
//                    window, beside `xdotool type --delay 0` into the same window
//   recorded timing  deviation of the sent times from the recorded gaps, 1,000 events
//                    10 ms apart, from the playback trace
//   typed-key delay  from an injected key to its WM_TYPED_KEY message
//   recording        events recorded of 20,000 injected in one burst
#include "contract/virtual_keys.h"
#include "injected_events.h"
#include "platform/hook_libraries.h"
#include "platform/x11/key_mapping.h"
#include "platform/x11/testing/x_test_support.h"
#include "platform/x11/x11_connection.h"

#include "contract/event_memory.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace tavrik;
using platform::x11::testing::KeyLogger;
using platform::x11::testing::WaitUntil;

struct Latch {
    std::atomic<int> ends{0};
    std::mutex mutex;
    std::vector<int64_t> typedAt;
};

void Post(void *context, uint32_t message, uintptr_t wParam, intptr_t /*lParam*/)
{
    auto *latch = static_cast<Latch *>(context);
    if (message == TK_WM_PLAYBACK_EVENT && wParam == 0)
        ++latch->ends;
    if (message == TK_WM_TYPED_KEY && wParam == TK_WM_KEYDOWN) {
        const std::lock_guard lock(latch->mutex);
        latch->typedAt.push_back(hooks::MonotonicNanos());
    }
}

class List {
public:
    ~List() { contract::flushEventList(m_list); }
    TkEventList &get() { return m_list; }
    void add(uint32_t message, uint32_t key, int32_t time = 0)
    {
        tagEVENTMSG *event = contract::allocEvent();
        event->message = message;
        event->paramL = key;
        event->time = time;
        contract::appendToEventList(m_list, event);
    }

private:
    TkEventList m_list{};
};

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

std::string RandomText(size_t length)
{
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789 ";
    std::mt19937 random(7);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += alphabet[random() % alphabet.size()];
    return text;
}

uint32_t KeyOf(char c)
{
    if (c >= 'a' && c <= 'z')
        return contract::vk::KeyA + static_cast<uint32_t>(c - 'a');
    if (c >= '0' && c <= '9')
        return contract::vk::Key0 + static_cast<uint32_t>(c - '0');
    return contract::vk::Space;
}

// Seconds from `start` until the logger shows all of `text`; negative when it never does.
double SecondsUntilTyped(const KeyLogger &logger, const std::string &text, int64_t start, std::string &received)
{
    int64_t done = 0;
    WaitUntil(
        [&] {
            received = logger.typedText();
            done = hooks::MonotonicNanos();
            return received.size() >= text.size();
        },
        60000);
    if (received.size() < text.size())
        return -1;
    return static_cast<double>(done - start) / 1e9;
}

void PlaybackRate(platform::HookLibraries &libraries, const std::string &programFolder)
{
    const std::string text = RandomText(10000);
    Latch latch;
    TkMessageSink sink{&Post, &latch};
    {
        KeyLogger logger(programFolder, "Bench playback");
        logger.waitUntilFocused();
        List list;
        for (const char c : text) {
            list.add(TK_WM_KEYDOWN, KeyOf(c));
            list.add(TK_WM_KEYUP, KeyOf(c));
        }
        list.get().speed = 11;
        const int64_t start = hooks::MonotonicNanos();
        if (!libraries.installPlaybackHook(sink, list.get(), 0, nullptr)) {
            (void)std::printf("playback rate: libtolk could not play\n");
            return;
        }
        std::string received;
        const double seconds = SecondsUntilTyped(logger, text, start, received);
        WaitUntil([&] { return latch.ends.load() > 0; });
        (void)std::printf("tavrik playback: %zu characters, %s, %.0f characters/s\n", text.size(),
            received == text ? "exact" : "NOT exact", seconds > 0 ? static_cast<double>(text.size()) / seconds : 0.0);
    }
    {
        KeyLogger logger(programFolder, "Bench xdotool");
        logger.waitUntilFocused();
        const int64_t start = hooks::MonotonicNanos();
        platform::x11::testing::RunXdotool({"type", "--delay", "0", text});
        std::string received;
        const double seconds = SecondsUntilTyped(logger, text, start, received);
        (void)std::printf("xdotool type --delay 0: %zu characters, %s, %.0f characters/s\n", received.size(),
            received == text ? "exact" : "NOT exact", seconds > 0 ? static_cast<double>(text.size()) / seconds : 0.0);
    }
}

void RecordedTiming(platform::HookLibraries &libraries, const std::string &programFolder)
{
    const std::string trace = "/tmp/tavrik-bench-trace-" + std::to_string(::getpid());
    ::setenv("TAVRIK_PLAYBACK_TRACE", trace.c_str(), 1);
    KeyLogger logger(programFolder, "Bench timing");
    logger.waitUntilFocused();
    List list;
    for (int32_t i = 0; i < 1000; ++i)
        list.add(i % 2 == 0 ? TK_WM_KEYDOWN : TK_WM_KEYUP, contract::vk::KeyA + 10, 5000 + i * 10);
    list.get().speed = 0;
    Latch latch;
    TkMessageSink sink{&Post, &latch};
    if (libraries.installPlaybackHook(sink, list.get(), 0, nullptr))
        WaitUntil([&] { return latch.ends.load() > 0; }, 30000);
    ::unsetenv("TAVRIK_PLAYBACK_TRACE");
    std::vector<long long> sent;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("\"sent_ns\":");
        if (at != std::string::npos)
            sent.push_back(std::stoll(line.substr(at + 10)));
    }
    ::unlink(trace.c_str());
    // Each gap against its recorded 10 ms, and the whole run against its recorded length
    // (drift); the first event's own delay does not count in either.
    std::vector<double> deviations;
    for (size_t i = 1; i < sent.size(); ++i)
        deviations.push_back(std::abs(static_cast<double>(sent[i] - sent[i - 1]) / 1e6 - 10.0));
    const double drift = sent.size() < 2
        ? 0.0
        : static_cast<double>(sent.back() - sent.front()) / 1e6 - static_cast<double>(sent.size() - 1) * 10.0;
    std::printf("recorded timing: %zu events 10 ms apart, gap deviation median %.3f ms, p99 %.3f ms, max %.3f ms; "
                "drift over the run %.3f ms\n",
        sent.size(), Percentile(deviations, 0.5), Percentile(deviations, 0.99), Percentile(deviations, 1.0), drift);
}

void TypedKeyLatency(platform::HookLibraries &libraries, const std::string &programFolder)
{
    KeyLogger logger(programFolder, "Bench typed");
    logger.waitUntilFocused();
    Latch latch;
    TkMessageSink sink{&Post, &latch};
    if (!libraries.installKeyboardHook(sink)) {
        (void)std::printf("typed-key delay: librunel could not start\n");
        return;
    }
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    const platform::x11::KeycodeTable keys(display.get());
    const uint8_t keycode = keys.keycodeFor(contract::vk::KeyA + 9);
    std::vector<double> delays;
    for (int i = 0; i < 1000; ++i) {
        const int64_t sent = hooks::MonotonicNanos();
        XTestFakeKeyEvent(display.get(), keycode, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), keycode, False, CurrentTime);
        XFlush(display.get());
        const bool arrived = WaitUntil(
            [&] {
                const std::lock_guard lock(latch.mutex);
                return latch.typedAt.size() > static_cast<size_t>(i);
            },
            1000);
        if (!arrived)
            break;
        const std::lock_guard lock(latch.mutex);
        delays.push_back(static_cast<double>(latch.typedAt[static_cast<size_t>(i)] - sent) / 1e6);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    libraries.unhookKeyboardHook();
    (void)std::printf("typed-key delay: %zu keys, median %.3f ms, p99 %.3f ms, max %.3f ms\n", delays.size(),
        Percentile(delays, 0.5), Percentile(delays, 0.99), Percentile(delays, 1.0));
}

void RecordingBurst(platform::HookLibraries &libraries, const std::string &programFolder)
{
    KeyLogger logger(programFolder, "Bench recording");
    logger.waitUntilFocused();
    List recorded;
    Latch latch;
    TkMessageSink sink{&Post, &latch};
    if (!libraries.installRecordHook(sink, recorded.get(), true, true, contract::vk::Pause)) {
        (void)std::printf("recording: libtolk could not record\n");
        return;
    }
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    const platform::x11::KeycodeTable keys(display.get());
    const uint8_t keycode = keys.keycodeFor(contract::vk::KeyA + 11);
    constexpr int kEvents = 20000;
    const int64_t start = hooks::MonotonicNanos();
    for (int i = 0; i < kEvents / 2; ++i) {
        XTestFakeKeyEvent(display.get(), keycode, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), keycode, False, CurrentTime);
    }
    XSync(display.get(), False);
    // The recording list belongs to the recording thread until it is unhooked; the logger
    // tells when the server has delivered everything.
    WaitUntil([&] { return logger.typedText().size() >= kEvents / 2; }, 60000);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    libraries.unhookRecordHook();
    const double seconds = static_cast<double>(hooks::MonotonicNanos() - start) / 1e9;
    const std::vector<std::string> logged = logger.events();
    const auto received = std::count_if(logged.begin(), logged.end(),
        [](const std::string &line) { return line.rfind("down ", 0) == 0 || line.rfind("up ", 0) == 0; });
    (void)std::printf("recording: %u of %d events recorded from one burst (%.2f s); the client window received %ld\n",
        recorded.get().count, kEvents, seconds, static_cast<long>(received));
}

void TypedKeyBurst(platform::HookLibraries &libraries, const std::string &programFolder)
{
    KeyLogger logger(programFolder, "Bench typed burst");
    logger.waitUntilFocused();
    Latch latch;
    TkMessageSink sink{&Post, &latch};
    if (!libraries.installKeyboardHook(sink))
        return;
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    const platform::x11::KeycodeTable keys(display.get());
    const uint8_t keycode = keys.keycodeFor(contract::vk::KeyA + 12);
    constexpr int kPresses = 10000;
    for (int i = 0; i < kPresses; ++i) {
        XTestFakeKeyEvent(display.get(), keycode, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), keycode, False, CurrentTime);
    }
    XSync(display.get(), False);
    WaitUntil([&] { return logger.typedText().size() >= kPresses; }, 60000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    libraries.unhookKeyboardHook();
    const std::lock_guard lock(latch.mutex);
    (void)std::printf("typed-key burst: %zu of %d key presses reported\n", latch.typedAt.size(), kPresses);
}

} // namespace

int main(int argc, char **argv)
{
    // With an argument, only the figures whose name starts with it: playback, timing,
    // typed or recording.
    const std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&](const char *name) { return std::string(name).rfind(only, 0) == 0; };
    std::string error;
    const auto session = platform::x11::testing::XSession::start(true, error);
    if (session == nullptr) {
        (void)std::fprintf(stderr, "tavrik-input-bench: %s\n", error.c_str());
        return 1;
    }
    const std::string folder = platform::ProgramFolder();
    platform::HookLibraries libraries(folder);
    if (!libraries.journalLoaded() || !libraries.keyboardLoaded()) {
        (void)std::fprintf(
            stderr, "tavrik-input-bench: %s %s\n", libraries.journalError().c_str(), libraries.keyboardError().c_str());
        return 1;
    }
    if (wanted("playback"))
        PlaybackRate(libraries, folder);
    if (wanted("timing"))
        RecordedTiming(libraries, folder);
    if (wanted("typed"))
        TypedKeyLatency(libraries, folder);
    if (wanted("typed"))
        TypedKeyBurst(libraries, folder);
    if (wanted("recording"))
        RecordingBurst(libraries, folder);
    return 0;
}
