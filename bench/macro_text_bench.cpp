// Throughput of the macro text language: reading text into events and writing events as
// text, in MB of macro text per second, and the cost of writing one key event.
#include "editor/macro_text_reader.h"
#include "editor/macro_text_writer.h"
#include "platform/us_key_names.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using tavrik::editor::FormatEventList;
using tavrik::editor::FormatKeyEvent;
using tavrik::editor::FormatMode;
using tavrik::editor::ModifierState;
using tavrik::editor::ParseMacroText;
using tavrik::macros::EventList;

const tavrik::platform::KeyNames &Keys()
{
    return tavrik::platform::UsEnglishKeyNames();
}

// About 1 MB of text as people write and record it: mostly typed characters and line
// breaks, with key tags, modifiers, delays, mouse tags and commands between them.
const std::string &SampleText()
{
    static const std::string text = [] {
        const std::string block = "<Comment: fill in the order form>Dear <Shift Down>m<Shift Up>r Smith,\r\n"
                                  "thank you for your order of 12 boxes (item #4711) - it ships today!\r\n"
                                  "<Tab><Delay (250)><Left Button Down (100, 200)><Left Button Up (100, 200)>"
                                  "<Ctrl Down>s<Ctrl Up><Alt Down>f<Alt Up><Datetime:MM/DD/YYYY><Enter>"
                                  "<Page Down><F5>kind regards, the shipping team\r\n";
        std::string all;
        while (all.size() < (1u << 20))
            all += block;
        return all;
    }();
    return text;
}

void SetThroughput(benchmark::State &state, size_t bytesPerIteration)
{
    const double bytes = static_cast<double>(bytesPerIteration) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

// The editor reads the text of a macro back into the macro's own list, so the list is
// reused; freeing the previous events is their owner's work and is not timed.
void BM_ParseMacroText(benchmark::State &state)
{
    const std::string &text = SampleText();
    EventList events;
    for (auto _ : state) {
        if (!ParseMacroText(Keys(), text, events))
            std::abort();
        benchmark::DoNotOptimize(events.size());
        state.PauseTiming();
        events.clear();
        state.ResumeTiming();
    }
    SetThroughput(state, text.size());
}
BENCHMARK(BM_ParseMacroText)->Unit(benchmark::kMillisecond);

// Reading alone: the tokens of the text, without making events of them.
void BM_NextMacroToken(benchmark::State &state)
{
    const std::string &text = SampleText();
    for (auto _ : state) {
        size_t tokens = 0;
        for (size_t position = 0; position < text.size(); ++tokens)
            benchmark::DoNotOptimize(tavrik::editor::NextMacroToken(Keys(), text, position));
        benchmark::DoNotOptimize(tokens);
    }
    SetThroughput(state, text.size());
}
BENCHMARK(BM_NextMacroToken)->Unit(benchmark::kMillisecond);

void BM_FormatEventList(benchmark::State &state)
{
    EventList events;
    if (!ParseMacroText(Keys(), SampleText(), events))
        std::abort();
    std::string text;
    for (auto _ : state) {
        size_t position = 0;
        FormatEventList(Keys(), events, FormatMode::Whole, text, position);
        benchmark::DoNotOptimize(text.data());
    }
    SetThroughput(state, text.size());
    state.counters["events"] = static_cast<double>(events.size());
}
BENCHMARK(BM_FormatEventList)->Unit(benchmark::kMillisecond);

// One key down rendered on its own, as Type-A-Macro matching renders every typed key.
void BM_FormatKeyEvent(benchmark::State &state)
{
    const tagEVENTMSG keyDown{TK_WM_KEYDOWN, 'H', 0, 0, nullptr, nullptr};
    ModifierState modifiers;
    for (auto _ : state) {
        std::string text = FormatKeyEvent(Keys(), keyDown, modifiers);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FormatKeyEvent);

} // namespace

BENCHMARK_MAIN();
