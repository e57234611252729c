// The cost of the two triggers that are checked all the time while the hot keys are armed,
// with 1,000 Type-A-Macro rows and 1,000 wait-for-a-window rows in the list: one typed
// key (history and every sequence matched; goal under 0.2 ms) and one tick of the window
// timer after the foreground window changed (every row looked at; goal under 1 ms).
#include "engine/trigger_matching.h"
#include "platform/testing/fake_window_services.h"
#include "platform/us_key_names.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tavrik;

constexpr int kRowsOfEachKind = 1000;

// Sequences like people choose them: a few letters and a punctuation mark, all different.
std::string Sequence(int n)
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        text += static_cast<char>('a' + n % 26);
        n /= 26;
    }
    return text + ";";
}

macros::MacroList BuildList()
{
    macros::MacroList list;
    for (int n = 0; n < kRowsOfEachKind; ++n) {
        auto typed = std::make_unique<macros::MacroRow>();
        typed->record->trigger = Sequence(n);
        typed->record->triggerType = macros::TriggerType::TypeAMacro;
        list.append(std::move(typed));
        auto window = std::make_unique<macros::MacroRow>();
        window->record->trigger = "Report " + std::to_string(n) + " - Writer";
        window->record->triggerType = macros::TriggerType::WaitForWindow;
        list.append(std::move(window));
    }
    return list;
}

void TypedKey(benchmark::State &state)
{
    const macros::MacroList list = BuildList();
    engine::TypedKeyMatcher matcher(platform::UsEnglishKeyNames());
    // Keys that never complete a sequence, so that every row is compared each time.
    const uint32_t keys[] = {'Q', 'W', 'E', 'R', 'T', 'Y', '1', '2'};
    size_t next = 0;
    for (auto _ : state) {
        const uint32_t key = keys[next++ % std::size(keys)];
        benchmark::DoNotOptimize(matcher.typed(list, TK_WM_KEYDOWN, key));
    }
}
BENCHMARK(TypedKey)->Unit(benchmark::kMicrosecond);

void WindowTimerTick(benchmark::State &state)
{
    const macros::MacroList list = BuildList();
    platform::testing::FakeWindowServices windows;
    const platform::WindowId editor = windows.addWindow("Untitled - Text Editor");
    const platform::WindowId mail = windows.addWindow("Inbox - Mail");
    engine::WindowTriggerWatcher watcher;
    bool flip = false;
    for (auto _ : state) {
        // A different window in front at every tick: the full test each time.
        windows.activate((flip = !flip) ? editor : mail);
        benchmark::DoNotOptimize(watcher.tick(list, windows));
    }
}
BENCHMARK(WindowTimerTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
