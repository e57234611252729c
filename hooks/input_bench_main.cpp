// tavrik-input-bench: the input figures of libtolk.so and librunel.so on a private Xvfb
// display with openbox, printed as "name: value" lines.
//   playback rate    characters per second at the fastest speed into the key-logger
//                    window: the program users run (`tavrik -r` from its start, and the
//                    hot key of the hidden program), libtolk alone (tavrik-type-text),
//                    `xdotool type --delay 0` and a bare XTEST loop, interleaved rounds,
//                    for an ASCII text on us and de and a half non-ASCII text, with the
//                    machine's load average before and after
//   recorded timing  deviation of the sent times from the recorded gaps, 1,000 events
//                    10 ms apart, from the playback trace
//   typed-key delay  from an injected key to its WM_TYPED_KEY message
//   recording        events recorded of 20,000 injected in one burst
#include "contract/virtual_keys.h"
#include "editor/macro_text_reader.h"
#include "injected_events.h"
#include "macros/macro_file.h"
#include "macros/macro_list.h"
#include "platform/hook_libraries.h"
#include "platform/us_key_names.h"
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
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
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

// The texts of the playback figures: letters, digits and shifted symbols, `{}|<>~^`
// among them; and one whose every other character is outside the US table. No `<` and
// `>` around a tag name: every character is a key stroke.
std::string MixedText(size_t length, bool nonAscii)
{
    const std::string ascii =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:!?@#$%&*()-_+=/\\\"'[]{}|<>~^";
    const std::vector<std::string> others = {"\xC3\xA9", "\xC3\xA8", "\xC3\xA0", "\xC3\xB9", "\xC3\xA7", "\xC3\xB1",
        "\xC3\xBC", "\xC3\xB6", "\xC3\xA4", "\xC3\x9F", "\xC3\xB8", "\xC3\xA5", "\xC3\xA6", "\xC5\x93", "\xE2\x82\xAC",
        "\xC2\xA3"};
    const platform::UsKeyNames keys;
    for (std::mt19937 random(11);;) {
        std::string text;
        for (size_t i = 0; i < length; ++i) {
            if (nonAscii && i % 2 == 1)
                text += others[random() % others.size()];
            else
                text += ascii[random() % ascii.size()];
        }
        // A tag read out of the text makes fewer events than the same text with the
        // brackets as other shifted characters.
        std::string plain = text;
        std::replace(plain.begin(), plain.end(), '<', '(');
        std::replace(plain.begin(), plain.end(), '>', ')');
        if (editor::MacroTextEventCount(keys, text) == editor::MacroTextEventCount(keys, plain))
            return text;
    }
}

size_t CharacterCount(const std::string &utf8)
{
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Timing {
    double fromStart = 0; // seconds from the start (launch or hot key) to the last character
    double fromFirstKey = 0; // seconds from the first character to the last
    double firstGap = 0; // seconds between the first and the second character
    double medianGap = 0; // the median gap between two characters, in seconds
    bool exact = false;
};

off_t FileSize(const std::string &path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

// Waits until the logger shows as many characters as `text` has, then times them. The log
// is read only once it stopped growing: reading it while keys arrive would take the
// processor from the typing that is timed.
Timing TimeArrival(const KeyLogger &logger, const std::string &text, int64_t start)
{
    Timing timing;
    KeyLogger::TypedTimes typed;
    off_t seen = -1;
    WaitUntil(
        [&] {
            const off_t size = FileSize(logger.logPath());
            if (size == 0 || size != std::exchange(seen, size))
                return false;
            typed = logger.typedUtf8WithTimes();
            return typed.text.size() >= text.size();
        },
        120000);
    timing.exact = typed.text == text;
    timing.fromStart = static_cast<double>(typed.last - start) / 1e9;
    timing.fromFirstKey = static_cast<double>(typed.last - typed.first) / 1e9;
    std::vector<double> gaps;
    for (size_t i = 1; i < typed.arrivals.size(); ++i)
        gaps.push_back(static_cast<double>(typed.arrivals[i] - typed.arrivals[i - 1]) / 1e9);
    if (!gaps.empty())
        timing.firstGap = gaps.front();
    timing.medianGap = Percentile(gaps, 0.5);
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

// The hot keys of the bench's macros, as xdotool and as the macro file name them: one
// types the text, the other a mark that tells the program is listening.
constexpr const char *kHotKey = "ctrl+alt+k";
constexpr const char *kHotKeyTrigger = "Ctrl + Alt + K";
constexpr const char *kReadyKey = "ctrl+alt+j";
constexpr const char *kReadyTrigger = "Ctrl + Alt + J";
constexpr const char *kReadyMark = "#";

// Presses the ready key until its mark arrives in a window of its own; a press before the
// program holds its keys is only a key there.
bool WaitUntilListening(const std::string &programFolder)
{
    KeyLogger logger(programFolder, "Bench ready");
    logger.waitUntilFocused();
    for (int attempt = 0; attempt < 100; ++attempt) {
        platform::x11::testing::RunXdotool({"key", kReadyKey});
        if (WaitUntil([&] { return logger.typedText().find(kReadyMark) != std::string::npos; }, 300))
            return true;
    }
    return false;
}

// The running program's hot-key path: Tavrik started hidden on the macro file, its hot
// key sent with xdotool once the program listens; timed from xdotool's start.
Timing TimeHotKey(const std::string &programFolder, const std::string &macroFile, const std::string &text)
{
    const pid_t program = platform::x11::testing::StartChild({programFolder + "/tavrik", "-m", macroFile});
    Timing timing;
    if (WaitUntilListening(programFolder)) {
        KeyLogger logger(programFolder, "Bench target");
        logger.waitUntilFocused();
        const int64_t start = hooks::MonotonicNanos();
        const pid_t key = platform::x11::testing::StartChild({"xdotool", "key", kHotKey});
        timing = TimeArrival(logger, text, start);
        int status = 0;
        ::waitpid(key, &status, 0);
    }
    platform::x11::testing::StopChild(program);
    return timing;
}

// The limit: the same characters sent by a bare XTEST loop on one connection, Shift (or
// AltGr) pressed and released around each character that needs it, synced every 64
// events; characters the layout lacks bound to spare keys first.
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
    constexpr unsigned kEventsPerSync = 64;
    unsigned events = 0;
    const auto send = [&](uint8_t keycode, bool press) {
        XTestFakeKeyEvent(display.get(), keycode, press ? True : False, CurrentTime);
        if (++events % kEventsPerSync == 0)
            XSync(display.get(), False);
    };
    const int64_t start = hooks::MonotonicNanos();
    for (const Press &press : presses) {
        const bool shifted = (press.levels & platform::x11::kLevelShift) != 0;
        const bool third = (press.levels & platform::x11::kLevelThree) != 0;
        if (shifted)
            send(shift, true);
        if (third)
            send(altGr, true);
        send(press.keycode, true);
        send(press.keycode, false);
        if (third)
            send(altGr, false);
        if (shifted)
            send(shift, false);
    }
    XSync(display.get(), False);
    return TimeArrival(logger, text, start);
}

struct Figures {
    std::vector<double> fromStart;
    std::vector<double> fromFirstKey;
    std::vector<double> firstGap;
    std::vector<double> medianGap;
    int exactRounds = 0;
    void add(const Timing &timing)
    {
        fromStart.push_back(timing.fromStart);
        fromFirstKey.push_back(timing.fromFirstKey);
        firstGap.push_back(timing.firstGap);
        medianGap.push_back(timing.medianGap);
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
    (void)std::snprintf(
        text, sizeof text, "%6.0f (%.0f-%.0f)", Percentile(rates, 0.5), Percentile(rates, 0.0), Percentile(rates, 1.0));
    return text;
}

// Microseconds: the median of the rounds.
std::string Micros(const std::vector<double> &seconds)
{
    char text[32];
    (void)std::snprintf(text, sizeof text, "%.0f", Percentile(seconds, 0.5) * 1e6);
    return text;
}

std::string LoadAverage()
{
    std::string load;
    std::getline(std::ifstream("/proc/loadavg"), load);
    return load;
}

void SetLayout(const std::string &layout)
{
    const pid_t pid = platform::x11::testing::StartChild({"setxkbmap", "-option", "", "-layout", layout});
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// A macro file with a macro that types `text` at the fastest speed on the bench's hot key,
// its progress window shown, and the macro of the ready key.
bool WriteMacroFile(const std::string &path, const std::string &text)
{
    macros::MacroList list;
    for (const auto &[trigger, typed] :
        {std::pair(kHotKeyTrigger, text), std::pair(kReadyTrigger, std::string(kReadyMark))}) {
        auto row = std::make_unique<macros::MacroRow>();
        row->record->trigger = trigger;
        row->record->triggerType = 1;
        row->description = "bench";
        auto &events = *(row->record->eventList = std::make_unique<macros::EventList>());
        events.speed = 11;
        events.repeatType = 1205;
        events.repeatCount = 1;
        events.showProgress = 1;
        if (!editor::ParseMacroText(platform::UsKeyNames(), typed, events))
            return false;
        row->typeText = macros::RecordedTypeText(events.windowFilter);
        list.append(std::move(row));
    }
    return static_cast<bool>(macros::SaveMacroFile(list, path));
}

// The program a user runs, on its own settings in a scratch folder.
void UseScratchHome(const std::string &folder)
{
    std::filesystem::create_directories(folder + "/config/Quorvane");
    std::filesystem::create_directories(folder + "/data");
    std::filesystem::create_directories(folder + "/run");
    std::filesystem::permissions(folder + "/run", std::filesystem::perms::owner_all);
    std::ofstream(folder + "/config/Quorvane/Tavrik.ini") << "[Settings]\nIntroMsg=0\n";
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
}

// The typing rate of the program users run (`tavrik -r` from its start, and the hot key of
// the hidden program), of libtolk alone (tavrik-type-text), of `xdotool type --delay 0`
// and of a bare XTEST loop, in interleaved rounds into fresh key-logger windows.
void PlaybackRate(const std::string &programFolder, int rounds)
{
    constexpr size_t kCharacters = 5000;
    struct Run {
        const char *name;
        const char *layout;
        bool nonAscii;
    };
    const std::string scratch = "/tmp/tavrik-bench-" + std::to_string(::getpid());
    UseScratchHome(scratch);
    const std::string textFile = scratch + "/text.txt";
    const std::string macroFile = scratch + "/Bench.tvx";
    const std::string tavrik = programFolder + "/tavrik";
    for (const Run &run :
        {Run{"ASCII text", "us", false}, Run{"ASCII text", "de", false}, Run{"half non-ASCII text", "us", true}}) {
        SetLayout(run.layout);
        const std::string text = MixedText(kCharacters, run.nonAscii);
        const size_t characters = CharacterCount(text);
        std::ofstream(textFile, std::ios::binary) << text;
        if (!WriteMacroFile(macroFile, text)) {
            (void)std::fprintf(stderr, "tavrik-input-bench: cannot write %s\n", macroFile.c_str());
            return;
        }
        const std::string loadBefore = LoadAverage();
        Figures commandLine;
        Figures hotKey;
        Figures library;
        Figures xdotool;
        Figures bare;
        for (int round = 0; round < rounds; ++round) {
            commandLine.add(TimeProgram(programFolder, {tavrik, std::string("-r") + kHotKeyTrigger, macroFile}, text));
            hotKey.add(TimeHotKey(programFolder, macroFile, text));
            library.add(TimeProgram(programFolder, {programFolder + "/tavrik-type-text", textFile}, text));
            xdotool.add(TimeProgram(programFolder, {"xdotool", "type", "--delay", "0", text}, text));
            bare.add(TimeBareXtest(programFolder, text));
        }
        std::printf("playback, %s (%zu characters) on %s, %d interleaved rounds; load average before: %s, after: %s\n",
            run.name, characters, run.layout, rounds, loadBefore.c_str(), LoadAverage().c_str());
        std::printf("  chars/s: median of the rounds (slowest-fastest); gaps between characters: medians\n");
        std::printf("  %-34s %-26s %-26s %-13s %-11s %s\n", "who", "chars/s from the start", "chars/s from 1st key",
            "median gap µs", "1st gap µs", "exact");
        const auto row = [&](const char *who, const Figures &figures, bool started) {
            std::printf("  %-34s %-26s %-26s %-13s %-11s %d of %d\n", who,
                started ? Rate(figures.fromStart, characters).c_str() : "-",
                Rate(figures.fromFirstKey, characters).c_str(), Micros(figures.medianGap).c_str(),
                Micros(figures.firstGap).c_str(), figures.exactRounds, rounds);
        };
        row("tavrik -r (its own start)", commandLine, true);
        row("hot key of the hidden tavrik", hotKey, true);
        row("tavrik-type-text (libtolk alone)", library, true);
        row("xdotool type --delay 0", xdotool, true);
        row("bare XTEST loop (see below)", bare, false);
        std::printf("  bare XTEST loop: one connection, Shift or AltGr pressed and released around each character "
                    "that needs it, synced every 64 events\n");
        const auto median = [](const std::vector<double> &v) { return Percentile(v, 0.5); };
        const double limit = median(bare.fromFirstKey);
        std::printf("  rate from the first key against the bare loop's: tavrik -r %.2f, hot key %.2f, tavrik-type-text "
                    "%.2f, xdotool %.2f\n",
            limit / median(commandLine.fromFirstKey), limit / median(hotKey.fromFirstKey),
            limit / median(library.fromFirstKey), limit / median(xdotool.fromFirstKey));
        (void)std::fflush(stdout);
    }
    std::filesystem::remove_all(scratch);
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
    // typed or recording; a second one is the number of playback rounds.
    const std::string only = argc > 1 ? argv[1] : "";
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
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
        PlaybackRate(folder, rounds);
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
