// tavrik-recording-fidelity: records 2,000 keys that xdotool types at 5 ms spacing into a
// window of its own, through libtolk.so as the program records, and prints how many keys
// were lost, how many came out of order, and the error of the recorded gaps between keys
// against the gaps the X server stamped on the window's own key events (p50, p99, max).
// Run it on a display with a window manager (bench/recording_fidelity.sh starts one).
#include "platform/hook_libraries.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr size_t kKeys = 2000;
constexpr int kSpacingMs = 5;

// Does nothing with what the hook posts; the recorded keys are read from the list once typing is
// over.
void IgnorePost(void *, uint32_t, uintptr_t, intptr_t)
{ }

// Length of the longest common subsequence: the keys that arrived in their order.
size_t CommonInOrder(const std::vector<int> &a, const std::vector<int> &b)
{
    // Two rolling rows of the longest-common-subsequence table keep memory at the size of `b`.
    // `current[0]` is never written, so it stays 0. For example, a = A B C and b = A C B gives 2.
    std::vector<size_t> previous(b.size() + 1, 0);
    std::vector<size_t> current(b.size() + 1, 0);
    for (const int x : a) {
        for (size_t j = 0; j < b.size(); ++j)
            current[j + 1] = x == b[j] ? previous[j] + 1 : std::max(previous[j + 1], current[j]);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank. With 5 values, fraction 0.99 gives 0.99 × 4 + 0.5 = 4.46, so
    // index 4, the largest value. With 4 values, fraction 0.5 gives 2.0, so index 2.
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

} // namespace

int main()
{
    using namespace tavrik;
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        (void)std::fprintf(stderr, "no display\n");
        return 1;
    }
    const Window window = XCreateSimpleWindow(
        display, DefaultRootWindow(display), 0, 0, 300, 200, 0, BlackPixel(display, 0), WhitePixel(display, 0));
    XStoreName(display, window, "Fidelity Target");
    XSelectInput(display, window, KeyPressMask | FocusChangeMask | StructureNotifyMask);
    XMapWindow(display, window);
    XSync(display, False);
    const std::string id = std::to_string(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // If xdotool cannot activate the window, focus is set directly so its key presses still reach
    // this window.
    if (std::system(("xdotool windowactivate --sync " + id + " >/dev/null 2>&1").c_str()) != 0)
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);

    platform::HookLibraries hooks(TAVRIK_PROGRAM_DIR);
    if (!hooks.journalLoaded()) {
        (void)std::fprintf(stderr, "libtolk.so: %s\n", hooks.journalError().c_str());
        return 1;
    }
    TkEventList recorded{};
    const TkMessageSink sink{IgnorePost, nullptr};
    if (!hooks.installRecordHook(sink, recorded, true, false, 19)) {
        (void)std::fprintf(stderr, "the recording hook could not be set\n");
        return 1;
    }

    // Lower-case letters only: one key event each, no Shift in between.
    std::string text;
    // Because 7 and 26 share no factor, every 26 keys cover all 26 letters. Neighbours always
    // differ by 7 places, so no key is typed twice in a row.
    for (size_t i = 0; i < kKeys; ++i)
        text += static_cast<char>('a' + (i * 7) % 26);
    std::vector<int> expected;
    // Recorded keys are compared by the low byte of `paramL`, so each letter is expected as its
    // upper-case code.
    for (const char c : text)
        expected.push_back(c - 'a' + 'A');
    std::thread typist([&] {
        const std::string command =
            "xdotool type --delay " + std::to_string(kSpacingMs) + " '" + text + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
    });

    std::vector<int64_t> serverTimes; // of the window's own key presses
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Stops once the window has seen all keys or after 60 seconds, whichever comes first; only
    // presses count, not releases.
    while (serverTimes.size() < kKeys && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == KeyPress)
                serverTimes.push_back(static_cast<int64_t>(event.xkey.time));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    typist.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    hooks.unhookRecordHook();

    std::vector<int> keys;
    std::vector<int64_t> recordedTimes;
    // Only key downs count, matching the window's KeyPress events one for one.
    for (uint32_t i = 0; i < recorded.count; ++i) {
        const tagEVENTMSG &event = *recorded.events[i];
        if (event.message == TK_WM_KEYDOWN) {
            keys.push_back(static_cast<int>(event.paramL & 0xFF));
            recordedTimes.push_back(event.time);
        }
    }
    const size_t inOrder = CommonInOrder(expected, keys);
    std::vector<double> gapErrors;
    // Gaps are paired by position. One lost or extra key shifts every later pair, so it also shows
    // up as gap error.
    const size_t pairs = std::min(serverTimes.size(), recordedTimes.size());
    for (size_t i = 1; i < pairs; ++i) {
        const int64_t recordedGap = recordedTimes[i] - recordedTimes[i - 1];
        const int64_t serverGap = serverTimes[i] - serverTimes[i - 1];
        gapErrors.push_back(static_cast<double>(std::llabs(recordedGap - serverGap)));
    }
    std::vector<double> spacing;
    for (size_t i = 1; i < recordedTimes.size(); ++i)
        spacing.push_back(static_cast<double>(recordedTimes[i] - recordedTimes[i - 1]));

    std::printf("recording fidelity: %zu keys typed by xdotool at %d ms spacing\n", kKeys, kSpacingMs);
    std::printf("  keys received by the window:   %zu\n", serverTimes.size());
    std::printf("  keys recorded:                 %zu\n", keys.size());
    // Lost keys are the expected keys missing from the common subsequence. Out of order counts
    // recorded keys outside it, so extra keys count there too.
    std::printf("  keys lost:                     %zu\n", kKeys - inOrder);
    std::printf("  keys out of order:             %zu\n", keys.size() - inOrder);
    std::printf("  gap error vs the server (ms):  p50 %.1f  p99 %.1f  max %.1f\n", Percentile(gapErrors, 0.5),
        Percentile(gapErrors, 0.99), gapErrors.empty() ? 0.0 : *std::max_element(gapErrors.begin(), gapErrors.end()));
    std::printf(
        "  recorded gaps (ms):            p50 %.1f  p99 %.1f\n", Percentile(spacing, 0.5), Percentile(spacing, 0.99));
    // The goal needs exactly 2000 keys recorded, all of them in order, and a 99th-percentile gap
    // error under 2 ms.
    const bool met = inOrder == kKeys && keys.size() == kKeys && Percentile(gapErrors, 0.99) < 2.0;
    std::printf("  goal (0 lost, 0 reordered, p99 < 2 ms): %s\n", met ? "met" : "NOT met");
    // The recorded list is flushed only after every figure has been taken from it.
    hooks.flushEventList(recorded);
    XCloseDisplay(display);
    return 0;
}
