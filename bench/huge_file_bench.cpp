// A macro file of one million small program macros: how long it takes to load and to
// save, and the peak memory of the load per byte of the file, with the part of it that
// the loaded rows themselves hold on the heap. Each run is a process of its
// own (this program started again with "--run"), so that one run's heap does not stand in
// the next one's figures. Prints medians with the spread, and the goals beside them.
// Usage: huge_file_bench [ROWS] [RUNS]   (default 1000000 rows, 5 runs)
#include "macros/macro_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using tavrik::macros::MacroList;
using Clock = std::chrono::steady_clock;

struct RunFigures {
    double loadMs = 0;
    double saveMs = 0;
    double peakBytes = 0; // resident memory the load added at its peak
    double rowBytes = 0; // the heap the loaded rows hold: their own data
};

// VmHWM and not ru_maxrss: the latter keeps the parent's peak across exec.
long PeakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string TempPath(const char *name)
{
    const char *folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/tavrik_huge_file_bench_" + name;
}

// Rows like those of a file that grew by years of use: each macro starts one program.
void WriteHugeFile(const std::string &path, size_t rows)
{
    MacroList list;
    for (size_t index = 0; index < rows; ++index) {
        auto row = std::make_unique<tavrik::macros::MacroRow>();
        row->record->trigger = "Ctrl + Alt + " + std::to_string(index);
        row->record->programs =
            std::make_unique<std::vector<tavrik::macros::CCmd>>(1, tavrik::macros::CCmd{"/usr/bin/true", "", 1});
        row->description = "Start a program " + std::to_string(index);
        row->typeText = "Program";
        row->date = "May 05, 2026";
        list.append(std::move(row));
    }
    if (!tavrik::macros::SaveMacroFile(list, path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// One run, in this process: load, note the peak, save the list elsewhere as Exit does.
int RunOnce(const std::string &path)
{
    const long before = PeakResidentKilobytes();
    const size_t heapBefore = mallinfo2().uordblks;
    MacroList list;
    const Clock::time_point loadStart = Clock::now();
    const tavrik::macros::LoadResult loaded = tavrik::macros::LoadMacroFile(list, path, "");
    const double loadMs = MillisecondsSince(loadStart);
    const long peak = PeakResidentKilobytes();
    const size_t rowBytes = mallinfo2().uordblks - heapBefore;
    if (!loaded.ok()) {
        std::fprintf(stderr, "cannot load %s\n", path.c_str());
        return 1;
    }
    list.setFileName(TempPath("saved.tvx"));
    const Clock::time_point saveStart = Clock::now();
    const bool saved = static_cast<bool>(
        tavrik::macros::SaveMacroFile(list, list.fileName(), tavrik::macros::SaveOptions{.releaseEvents = true}));
    const double saveMs = MillisecondsSince(saveStart);
    std::remove(list.fileName().c_str());
    if (!saved)
        return 1;
    std::printf("%.1f %.1f %.0f %zu\n", loadMs, saveMs, static_cast<double>(peak - before) * 1024.0, rowBytes);
    return 0;
}

RunFigures RunChild(const char *self, const std::string &path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(self, self, "--run", path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE *output = fdopen(pipeEnds[0], "r");
    RunFigures figures;
    const int read =
        std::fscanf(output, "%lf %lf %lf %lf", &figures.loadMs, &figures.saveMs, &figures.peakBytes, &figures.rowBytes);
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (read != 4 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a run failed\n");
        std::exit(1);
    }
    return figures;
}

void PrintFigure(const char *name, std::vector<double> values, double scale, const char *goal)
{
    std::sort(values.begin(), values.end());
    std::printf("%-34s median %9.2f  min %9.2f  max %9.2f   %s\n", name, values[values.size() / 2] * scale,
        values.front() * scale, values.back() * scale, goal);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--run")
        return RunOnce(argv[2]);
    const size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string path = TempPath("rows.tvx");
    WriteHugeFile(path, rows);
    FILE *file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    const auto fileBytes = static_cast<double>(std::ftell(file));
    std::fclose(file);
    std::printf("%zu program macros, %.1f MB of file, %d runs\n", rows, fileBytes / 1e6, runs);

    std::vector<double> loads, saves, bytesPerByte, rowBytesPerByte, beyondRows;
    for (int run = 0; run < runs; ++run) {
        const RunFigures figures = RunChild("/proc/self/exe", path);
        loads.push_back(figures.loadMs);
        saves.push_back(figures.saveMs);
        bytesPerByte.push_back(figures.peakBytes / fileBytes);
        rowBytesPerByte.push_back(figures.rowBytes / fileBytes);
        beyondRows.push_back((figures.peakBytes - figures.rowBytes) / fileBytes);
    }
    std::remove(path.c_str());
    PrintFigure("LoadMacroFile (ms)", loads, 1, "(goal < 2000 for 1,000,000 rows)");
    PrintFigure("SaveMacroFile at exit (ms)", saves, 1, "");
    PrintFigure("peak memory of the load (B/B)", bytesPerByte, 1, "");
    PrintFigure("  of it the rows' own heap (B/B)", rowBytesPerByte, 1, "");
    PrintFigure("  beyond the rows' own heap (B/B)", beyondRows, 1, "(goal < 3)");
    return 0;
}
