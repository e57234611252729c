#include "tvx_commands.h"

#include "macros/macro_file.h"
#include "macros/macro_json.h"
#include "stream_message_boxes.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace tavrik::app {

namespace {

constexpr std::array kCommands = {
    TvxCommand{"dump", "tvx dump FILE          print the file as JSON", 1, RunDump},
    TvxCommand{"convert", "tvx convert IN OUT     rewrite any version as version 1.6", 2, RunConvert},
};

void PrintUsage(std::ostream &err)
{
    err << "usage:\n";
    for (const TvxCommand &command : kCommands)
        err << "  " << command.usage << '\n';
}

// Loads a whole file for a command; false (with the reason on `err`) when it cannot be.
bool LoadForCommand(const std::string &path, macros::MacroList &list, macros::LoadReport &report, std::ostream &err)
{
    StreamMessageBoxes boxes(err);
    report = macros::LoadMacroFile(list, path, {}, boxes);
    if (report.result == macros::LoadResult::CannotOpen) {
        err << "tvx: " << path << ": " << std::strerror(errno) << '\n';
        return false;
    }
    return report.result == macros::LoadResult::Loaded;
}

} // namespace

int RunDump(CommandArgs args, std::istream &, std::ostream &out, std::ostream &err)
{
    macros::MacroList list;
    macros::LoadReport report;
    if (!LoadForCommand(args[0], list, report, err))
        return 1;
    out << macros::MacroListJson(list, report.versionLine) << '\n';
    return 0;
}

int RunConvert(CommandArgs args, std::istream &, std::ostream &, std::ostream &err)
{
    macros::MacroList list;
    macros::LoadReport report;
    if (!LoadForCommand(args[0], list, report, err))
        return 1;
    if (!macros::SaveMacroFile(list, args[1])) {
        err << "tvx: " << args[1] << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    return 0;
}

int RunTvx(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err)
{
    if (!args.empty()) {
        for (const TvxCommand &command : kCommands) {
            if (args[0] == command.name && args.size() == command.argumentCount + 1)
                return command.run(args.subspan(1), in, out, err);
        }
    }
    PrintUsage(err);
    return 2;
}

} // namespace tavrik::app
