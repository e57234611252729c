// Memory taken per byte of input: a macro file, a program list, a menu list, macro text
// (read as an Include file is), that text put into a playback pass as an Include's events
// are, and `tvx parse` of macro text, each read in a child process
// of its own whose peak resident size is compared with that of a child that reads nothing
// (for tvx: that parses nothing). Prints one line per case; macro text also shows its
// floor, the memory of its events in the library's event format.
#include "editor/macro_text_reader.h"
#include "engine/playback_pass.h"
#include "macros/macro_file.h"
#include "platform/us_key_names.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using tavrik::macros::MacroList;

constexpr size_t kInputBytes = size_t{8} << 20;

std::string TempPath(const char *name)
{
    const char *folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/tavrik_memory_bench_" + name;
}

void WriteFile(const std::string &path, const std::string &text)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(file);
}

// One macro's header in the newest file version, followed by `body`.
std::string MacroFile(const std::string &type, const std::string &body)
{
    return "Tavrik 5.0, Data Stream Version 1.6\r\nCtrl + A\r\n0\r\n0\r\nd\r\n" + type + "\r\n12/15/26\r\n1\r\n" + body;
}

std::string RecordedMacroFile()
{
    std::string settings = "\r\n0\r\n1205\r\n1\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    const std::string event = "256\r\n65\r\n0\r\n0\r\n";
    const size_t count = kInputBytes / event.size();
    std::string body = settings + std::to_string(count) + "\r\n";
    body.reserve(body.size() + count * event.size());
    for (size_t i = 0; i < count; ++i)
        body += event;
    return MacroFile("Macro", body + "0\r\n");
}

std::string ListFile(const std::string &type, const std::string &entry, bool withTitle)
{
    std::string body = "2000000000\r\n";
    if (withTitle)
        body += "Title\r\n";
    body.reserve(kInputBytes + body.size());
    while (body.size() < kInputBytes)
        body += entry;
    return MacroFile(type, body);
}

std::string MacroText()
{
    std::string text;
    text.reserve(kInputBytes);
    const std::string line = "The quick brown fox jumps over the lazy dog 0123456789.\r";
    while (text.size() < kInputBytes)
        text += line;
    return text;
}

// Peak resident kilobytes of a child that runs `work`.
long PeakKilobytes(const std::function<void()> &work)
{
    // The child starts with the pages this process holds; the inputs it made and freed
    // would otherwise count as the child's.
    ::malloc_trim(0);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// Runs `tvx parse` with `inputPath` as standard input and its output thrown away.
std::function<void()> TvxParse(const std::string &inputPath)
{
    return [inputPath] {
        const int in = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0)
            _exit(1);
        ::execl(TAVRIK_TVX_PATH, "tvx", "parse", static_cast<char *>(nullptr));
        _exit(1);
    };
}

double PerInputByte(double bytes)
{
    return bytes / static_cast<double>(kInputBytes);
}

void Report(const char *name, const std::string &path, long baseline, const std::function<void()> &work,
    const std::string &note = {})
{
    const long peak = PeakKilobytes(work);
    const double bytes = static_cast<double>(peak - baseline) * 1024.0;
    std::printf("%-36s input %5.1f MB  memory %7.1f MB  %6.1f bytes per input byte%s\n", name,
        static_cast<double>(kInputBytes) / 1048576.0, bytes / 1048576.0, PerInputByte(bytes), note.c_str());
    std::remove(path.c_str());
}

} // namespace

int main()
{
    const tavrik::platform::UsKeyNames keys;
    const long baseline = PeakKilobytes([] {});
    auto load = [](const std::string &path) {
        return [path] {
            MacroList list;
            if (!tavrik::macros::LoadMacroFile(list, path, {}).ok())
                std::exit(1);
        };
    };

    const std::string recorded = TempPath("recorded.tvx");
    WriteFile(recorded, RecordedMacroFile());
    Report("macro file, recorded events", recorded, baseline, load(recorded));

    const std::string programs = TempPath("programs.tvx");
    WriteFile(programs, ListFile("Program", "/usr/bin/true\r\n\r\n1\r\n", false));
    Report("macro file, program list", programs, baseline, load(programs));

    const std::string menu = TempPath("menu.tvx");
    WriteFile(menu, ListFile("Menu", "\r\n\r\n\r\n", true));
    Report("macro file, menu list (empty lines)", menu, baseline, load(menu));

    const std::string text = TempPath("text.txt");
    std::string floorNote;
    {
        const std::string macroText = MacroText();
        // Each event is an allocation of its own plus a pointer in the list's array; the
        // pool the events come from adds no header per event.
        const size_t events = tavrik::editor::MacroTextEventCount(keys, macroText);
        const double floor = PerInputByte(static_cast<double>(events * (sizeof(tagEVENTMSG) + sizeof(tagEVENTMSG *))));
        char note[96];
        std::snprintf(note, sizeof note, "  (floor %.1f: %.2f events per byte)", floor,
            PerInputByte(static_cast<double>(events)));
        floorNote = note;
        WriteFile(text, macroText);
    }
    Report(
        "macro text, parsed to events", text, baseline,
        [&] {
            const tavrik::macros::IncludeResult read = tavrik::macros::ReadIncludeFile(text, text);
            tavrik::macros::EventList events;
            if (!read.ok || !tavrik::editor::ParseMacroText(keys, read.text, events))
                std::exit(1);
        },
        floorNote);

    // As playback expands an Include: the file's events are made, the file's text goes,
    // and the events join a pass that already holds the head groups and the macro's own.
    const std::string included = TempPath("included.txt");
    WriteFile(included, MacroText());
    Report(
        "macro text, Include in a pass", included, baseline,
        [&] {
            tavrik::engine::PlaybackPass pass;
            for (int i = 0; i < 8; ++i)
                pass.append(tavrik::macros::MakeEvent(TK_WM_KEYUP, 16, 0));
            const tavrik::macros::EventPtr include = tavrik::macros::MakeTextEvent(TK_EV_INCLUDE, 0, included);
            pass.appendKept(*include);
            tavrik::macros::EventList made;
            {
                const tavrik::macros::IncludeResult read = tavrik::macros::ReadIncludeFile(included, included);
                if (!read.ok || !tavrik::editor::ParseMacroText(keys, read.text, made))
                    std::exit(1);
            }
            pass.appendMade(made);
        },
        floorNote);

    const std::string parsed = TempPath("parsed.txt");
    const std::string empty = TempPath("empty.txt");
    WriteFile(parsed, MacroText());
    WriteFile(empty, {});
    Report("tvx parse of macro text", parsed, PeakKilobytes(TvxParse(empty)), TvxParse(parsed));
    std::remove(empty.c_str());
    return 0;
}
