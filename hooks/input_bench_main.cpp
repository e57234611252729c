// tavrik-input-bench: the input figures of libtolk.so and librunel.so on a private Xvfb
// display with openbox, printed as "name: value" lines.
//   playback rate    characters per second at the fastest speed into the key-logger
//                    window: Tavrik (a process that plays macro text through libtolk),
//                    `xdotool type --delay 0` and a bare XTEST loop, interleaved rounds,
//                    for an ASCII text on us and de and a half non-ASCII text
//   recorded timing  deviation of the sent times from the recorded gaps, 1,000 events
//                    10 ms apart, from the playback trace
//   typed-key delay  from an injected key to its WM_TYPED_KEY message
//   recording        events recorded of 20,000 injected in one burst
#include "contract/virtual_keys.h"
#include "injected_events.h"
#include "platform/hook_libraries.h"
#include "platform/utf8.h"
#include "platform/x11/keycode_table.h"
#include "platform/x11/testing/x_test_support.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_keyboard.h"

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
#include <sys/wait.h>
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

// The texts of the playback figures: letters, digits and shifted symbols; and one whose
// every other character is outside the US table.
std::string MixedText(size_t length, bool nonAscii)
{
    const std::string ascii = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:!?@#()-+=/\"'";
    const std::vector<std::string> others = {"\xC3\xA9", "\xC3\xA8", "\xC3\xA0", "\xC3\xB9", "\xC3\xA7", "\xC3\xB1",
        "\xC3\xBC", "\xC3\xB6", "\xC3\xA4", "\xC3\x9F", "\xC3\xB8", "\xC3\xA5", "\xC3\xA6", "\xC5\x93", "\xE2\x82\xAC",
        "\xC2\xA3"};
    std::mt19937 random(11);
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        if (nonAscii && i % 2 == 1)
            text += others[random() % others.size()];
        else
            text += ascii[random() % ascii.size()];
    }
    return text;
}

size_t CharacterCount(const std::string &utf8)
{
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Timing {
    double fromLaunch = 0; // seconds from the start (process launch included) to the last character
    double fromFirstKey = 0; // seconds from the first character to the last
    bool exact = false;
};

// Waits until the logger shows as many characters as `text` has, then times them.
Timing TimeArrival(const KeyLogger &logger, const std::string &text, int64_t start)
{
    Timing timing;
    KeyLogger::TypedTimes typed;
    WaitUntil(
        [&] {
            typed = logger.typedUtf8WithTimes();
            return typed.text.size() >= text.size();
        },
        120000);
    timing.exact = typed.text == text;
    timing.fromLaunch = static_cast<double>(typed.last - start) / 1e9;
    timing.fromFirstKey = static_cast<double>(typed.last - typed.first) / 1e9;
    return timing;
}

Timing TimeProgram(const std::string &programFolder, const std::vector<std::string> &argv, const std::string &text)
{
    KeyLogger logger(programFolder, "Bench target");
    logger.waitUntilFocused();
    const int64_t start = hooks::MonotonicNanos();
    const pid_t pid = platform::x11::testing::StartChild(argv);
    Timing timing = TimeArrival(logger, text, start);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return timing;
}

// The limit: the same key strokes sent by a bare XTEST loop on one connection.
Timing TimeBareXtest(const std::string &programFolder, const std::string &text)
{
    platform::x11::DisplayPtr display = platform::x11::OpenDisplay();
    auto keyboard = platform::x11::X11Keyboard::open(display.get());
    struct Press {
        uint8_t keycode;
        uint8_t levels;
    };
    std::vector<Press> presses;
    std::vector<platform::x11::KeyMeaning> missing;
    for (size_t at = 0; at < text.size();) {
        const auto decoded = platform::DecodeUtf8(text, at);
        at += decoded ? decoded->second : 1;
        if (decoded && !keyboard->layout().strokeFor(platform::x11::CharacterMeaning(decoded->first)))
            missing.push_back(platform::x11::CharacterMeaning(decoded->first));
    }
    keyboard->bind(missing);
    for (size_t at = 0; at < text.size();) {
        const auto decoded = platform::DecodeUtf8(text, at);
        at += decoded ? decoded->second : 1;
        const auto stroke = keyboard->layout().strokeFor(platform::x11::CharacterMeaning(decoded->first));
        presses.push_back({stroke ? stroke->keycode : uint8_t{0}, stroke ? stroke->levels : uint8_t{0}});
    }
    const uint8_t shift = keyboard->layout().levelKey(platform::x11::kLevelShift);
    const uint8_t altGr = keyboard->layout().levelKey(platform::x11::kLevelThree);
    KeyLogger logger(programFolder, "Bench target");
    logger.waitUntilFocused();
    const int64_t start = hooks::MonotonicNanos();
    uint8_t held = 0;
    for (const Press &press : presses) {
        for (const auto &[level, key] :
            {std::pair(platform::x11::kLevelShift, shift), std::pair(platform::x11::kLevelThree, altGr)}) {
            if ((press.levels & level) != (held & level))
                XTestFakeKeyEvent(display.get(), key, (press.levels & level) != 0, CurrentTime);
        }
        held = press.levels;
        XTestFakeKeyEvent(display.get(), press.keycode, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), press.keycode, False, CurrentTime);
    }
    if ((held & platform::x11::kLevelShift) != 0)
        XTestFakeKeyEvent(display.get(), shift, False, CurrentTime);
    if ((held & platform::x11::kLevelThree) != 0)
        XTestFakeKeyEvent(display.get(), altGr, False, CurrentTime);
    XSync(display.get(), False);
    return TimeArrival(logger, text, start);
}

struct Figures {
    std::vector<double> fromLaunch;
    std::vector<double> fromFirstKey;
    int exactRounds = 0;
    void add(const Timing &timing)
    {
        fromLaunch.push_back(timing.fromLaunch);
        fromFirstKey.push_back(timing.fromFirstKey);
        exactRounds += timing.exact ? 1 : 0;
    }
};

// Characters per second: the median with the slowest and fastest round.
std::string Rate(const std::vector<double> &seconds, size_t characters)
{
    std::vector<double> rates;
    rates.reserve(seconds.size());
    for (const double s : seconds)
        rates.push_back(s > 0 ? static_cast<double>(characters) / s : 0.0);
    char text[96];
    (void)std::snprintf(text, sizeof text, "%.0f chars/s (%.0f-%.0f)", Percentile(rates, 0.5), Percentile(rates, 0.0),
        Percentile(rates, 1.0));
    return text;
}

void SetLayout(const std::string &layout)
{
    const pid_t pid = platform::x11::testing::StartChild({"setxkbmap", "-option", "", "-layout", layout});
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// Tavrik's player (a process that loads libtolk and plays macro text), `xdotool type
// --delay 0` and a bare XTEST loop, in interleaved rounds, into fresh key-logger windows.
void PlaybackRate(const std::string &programFolder)
{
    constexpr int kRounds = 5;
    // Long enough that one scheduling hiccup of the client does not decide a round.
    constexpr size_t kCharacters = 20000;
    struct Run {
        const char *name;
        const char *layout;
        bool nonAscii;
    };
    const std::string textFile = "/tmp/tavrik-bench-text-" + std::to_string(::getpid());
    for (const Run &run :
        {Run{"ASCII text", "us", false}, Run{"ASCII text", "de", false}, Run{"half non-ASCII text", "us", true}}) {
        SetLayout(run.layout);
        const std::string text = MixedText(kCharacters, run.nonAscii);
        const size_t characters = CharacterCount(text);
        std::ofstream(textFile, std::ios::binary) << text;
        Figures tavrik;
        Figures xdotool;
        Figures bare;
        for (int round = 0; round < kRounds; ++round) {
            tavrik.add(TimeProgram(programFolder, {programFolder + "/tavrik-type-text", textFile}, text));
            xdotool.add(TimeProgram(programFolder, {"xdotool", "type", "--delay", "0", text}, text));
            bare.add(TimeBareXtest(programFolder, text));
        }
        std::printf("playback, %s (%zu characters) on %s, %d rounds, median (slowest-fastest):\n", run.name, characters,
            run.layout, kRounds);
        std::printf("  tavrik:                 from launch %s, from the first key %s, exact in %d of %d\n",
            Rate(tavrik.fromLaunch, characters).c_str(), Rate(tavrik.fromFirstKey, characters).c_str(),
            tavrik.exactRounds, kRounds);
        std::printf("  xdotool type --delay 0: from launch %s, from the first key %s, exact in %d of %d\n",
            Rate(xdotool.fromLaunch, characters).c_str(), Rate(xdotool.fromFirstKey, characters).c_str(),
            xdotool.exactRounds, kRounds);
        std::printf("  bare XTEST loop:        from the first key %s, exact in %d of %d\n",
            Rate(bare.fromFirstKey, characters).c_str(), bare.exactRounds, kRounds);
        const auto median = [](const std::vector<double> &v) { return Percentile(v, 0.5); };
        std::printf("  tavrik / xdotool from launch %.1fx; tavrik / bare XTEST from the first key %.2f\n",
            median(xdotool.fromLaunch) / median(tavrik.fromLaunch),
            median(bare.fromFirstKey) / median(tavrik.fromFirstKey));
    }
    ::unlink(textFile.c_str());
    SetLayout("us");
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
        PlaybackRate(folder);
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
