// Loads and saves a macro file of 1,000,000 recorded events and prints the throughput
// and the memory the loaded list takes per event.
//
//   macro_file_bench [EVENTS]       make the file, time saving, then time loading in a
//                                   fresh process (so its peak memory is the load's own)
//   macro_file_bench --load FILE    the loading half
#include "macros/macro_file.h"
#include "platform/testing/scripted_message_boxes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Throughput is measured in the thread's processor time, so other work on the machine
// does not count against it; saving also prints the wall time including the sync.
struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<CpuClock>;
    static time_point now()
    {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(duration(now.tv_sec * 1000000000LL + now.tv_nsec));
    }
};
using Clock = CpuClock;
using WallClock = std::chrono::steady_clock;
using tavrik::macros::MacroList;

constexpr int kRepeats = 5;

// Kilobytes of a /proc/self/status line such as "VmHWM:".
long StatusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == field && status >> value)
            return value;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

double Seconds(Clock::duration elapsed)
{
    return std::chrono::duration<double>(elapsed).count();
}

// A recorded-looking macro: key presses and releases with their scan codes and times.
MacroList MakeList(size_t events)
{
    MacroList list;
    auto row = std::make_unique<tavrik::macros::MacroRow>();
    row->typeText = "Macro";
    row->description = "Benchmark";
    row->date = "March 04, 2026";
    row->record->trigger = "Ctrl + B";
    auto &list_events = *(row->record->eventList = std::make_unique<tavrik::macros::EventList>());
    list_events.reserve(events);
    for (size_t i = 0; i < events; ++i) {
        const auto key = static_cast<uint32_t>(0x41 + i % 26);
        const uint32_t scan = 0x10 + static_cast<uint32_t>(i % 40);
        const bool down = i % 2 == 0;
        list_events.append(tavrik::macros::MakeEvent(down ? TK_WM_KEYDOWN : TK_WM_KEYUP, key | scan << 8,
            (down ? 0x00000001u : 0xC0000001u) | scan << 16, static_cast<int32_t>(1000000 + i * 37)));
    }
    list.append(std::move(row));
    return list;
}

int LoadMain(const std::string &file)
{
    const double size = static_cast<double>(std::filesystem::file_size(file));
    const long baseline = StatusKilobytes("VmRSS:");
    double best = 1e9;
    size_t events = 0;
    for (int i = 0; i < kRepeats; ++i) {
        MacroList list;
        const auto start = Clock::now();
        if (!tavrik::macros::LoadMacroFile(list, file, {}).ok())
            return 1;
        best = std::min(best, Seconds(Clock::now() - start));
        events = list.row(0).record->eventList->size();
    }
    const long peak = StatusKilobytes("VmHWM:");
    std::printf("load: %.1f MB/s (%.3f s for %zu events, %.1f MB)\n", size / best / 1e6, best, events, size / 1e6);
    std::printf("load peak memory: %.1f bytes per event (%ld kB above the %ld kB baseline)\n",
        static_cast<double>(peak - baseline) * 1024.0 / static_cast<double>(events), peak - baseline, baseline);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--load")
        return LoadMain(argv[2]);
    const size_t events = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::string file =
        std::filesystem::temp_directory_path() / ("tavrik-bench-" + std::to_string(::getpid()) + ".tvx");
    {
        MacroList list = MakeList(events);
        double bestSave = 1e9;
        double bestSaveWall = 1e9;
        size_t bytes = 0;
        for (int i = 0; i < kRepeats; ++i) {
            const auto start = Clock::now();
            const auto wallStart = WallClock::now();
            if (!tavrik::macros::SaveMacroFile(list, file)) {
                std::fprintf(stderr, "cannot save %s\n", file.c_str());
                return 1;
            }
            bytes = std::filesystem::file_size(file);
            bestSave = std::min(bestSave, Seconds(Clock::now() - start));
            bestSaveWall = std::min(bestSaveWall, Seconds(WallClock::now() - wallStart));
        }
        const double size = static_cast<double>(bytes);
        std::printf("save: %.1f MB/s (%.3f s processor time for %zu events, %.1f MB); %.1f MB/s in wall time "
                    "with the sync to disk\n",
            size / bestSave / 1e6, bestSave, events, size / 1e6, size / bestSaveWall / 1e6);
    }
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/proc/self/exe", argv[0], "--load", file.c_str(), static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove(file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
