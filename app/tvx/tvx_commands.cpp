/*
 * Runs the tvx tool: RunTvx finds a command in kCommands by its name and exact argument count and
 * hands it the remaining arguments and the three streams. Each file command first loads the whole
 * macro file through LoadForCommand, which reports a failed open or the reader's message on the
 * error stream. It then prints JSON or macro text, or saves the list again; parse reads macro text
 * from the input stream instead. The status is 0 on success, 1 when a load, save or parse fails,
 * and 2 for a wrong command line, which is followed by the usage on the error stream.
 */
#include "tvx_commands.h"

#include "app/program_options.h"
#include "editor/tvx_text_commands.h"
#include "macros/macro_file.h"
#include "macros/macro_json.h"
#include "platform/counted_translation.h"
#include "platform/translation.h"
#include "platform/us_key_names.h"
#include "stream_message_boxes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

namespace tavrik::app {

namespace {

// The table's order is the order of the usage lines. argumentCount is the exact number of
// arguments after the command word, and RunTvx turns down any other count. The usage texts are
// marked for translation here and translated only when printed.
constexpr std::array kCommands = {
    TvxCommand{"dump", TAVRIK_TRANSLATABLE("tvx", "tvx dump FILE          print the file as JSON"), 1, RunDump},
    TvxCommand{"convert", TAVRIK_TRANSLATABLE("tvx", "tvx convert IN OUT     rewrite any version as version 1.6"), 2,
        RunConvert},
    TvxCommand{"text", TAVRIK_TRANSLATABLE("tvx", "tvx text FILE          print each recorded macro as macro text"), 1,
        RunText},
    TvxCommand{"parse",
        TAVRIK_TRANSLATABLE("tvx", "tvx parse              print the events of the macro text on standard input"), 0,
        RunParse},
};

// The --help and --version lines are not in the table because RunTvx answers them before it looks
// anything up.
void PrintUsage(std::ostream &stream)
{
    stream << platform::Translate("tvx", "usage:") << '\n';
    for (const TvxCommand &command : kCommands)
        stream << "  " << platform::Translate("tvx", command.usage.data()) << '\n';
    stream << "  " << platform::Translate("tvx", "tvx --help             print this text") << "\n  "
           << platform::Translate("tvx", "tvx --version          print the version") << '\n';
}

// Loads a whole file for a command; false (with the reason on `err`) when it cannot be.
bool LoadForCommand(const std::string &path, macros::MacroList &list, macros::LoadResult &report, std::ostream &err)
{
    report = macros::LoadMacroFile(list, path, {});
    // Only a file that cannot be opened stops here, with the system's reason. Any other outcome
    // goes on, so that the reader's message is shown before the result is returned.
    if (report.status == macros::LoadStatus::CannotOpen) {
        err << "tvx: " << path << ": " << report.detail << '\n';
        return false;
    }
    if (!report.message.empty()) {
        // Each box becomes one "tvx:" line on err and is answered without asking anyone.
        StreamMessageBoxes boxes(err);
        // The reader's message is the English text it marked; shown in the user's language.
        platform::ShowErrorBox(boxes, platform::Translate("macros", report.message.c_str()));
    }
    // The result comes from report.ok(), not from whether a message was shown.
    return report.ok();
}

} // namespace

int RunDump(CommandArgs args, std::istream &, std::ostream &out, std::ostream &err)
{
    macros::MacroList list;
    macros::LoadResult report;
    if (!LoadForCommand(args[0], list, report, err))
        return 1;
    // The version line that was read becomes the JSON's version field, which is where the dump
    // output begins.
    out << macros::MacroListJson(list, report.versionLine) << '\n';
    return 0;
}

int RunConvert(CommandArgs args, std::istream &, std::ostream &, std::ostream &err)
{
    macros::MacroList list;
    macros::LoadResult report;
    if (!LoadForCommand(args[0], list, report, err))
        return 1;
    // The reason is taken from errno straight after the failed save.
    if (!macros::SaveMacroFile(list, args[1])) {
        err << "tvx: " << args[1] << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    return 0;
}

int RunText(CommandArgs args, std::istream &, std::ostream &out, std::ostream &err)
{
    macros::MacroList list;
    macros::LoadResult report;
    if (!LoadForCommand(args[0], list, report, err))
        return 1;
    // Key names come from the US English table whatever the user's language.
    out << editor::RecordedMacrosText(platform::UsEnglishKeyNames(), list);
    return 0;
}

// The arguments go unnamed because RunTvx has already checked that there are none.
int RunParse(CommandArgs, std::istream &in, std::ostream &out, std::ostream &err)
{
    // All of the input is macro text, line ends included.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The error goes to err, and any events already written stay on out.
    if (!editor::WriteMacroTextEventsJson(platform::UsEnglishKeyNames(), text, out)) {
        err << "\n" << platform::Translate("tvx", "tvx: out of memory") << '\n';
        return 1;
    }
    // Ends the JSON with a line break, so the output is one complete line.
    out << '\n';
    return 0;
}

int RunTvx(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err)
{
    // The help and version switches count only as the sole argument. "tvx dump --help" is looked
    // up as dump with the file name "--help".
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        PrintUsage(out);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "tvx " << kProgramVersion << '\n';
        return 0;
    }
    if (args.empty()) {
        err << platform::Translate("tvx", "tvx: no command given") << '\n';
    } else {
        // The name must match exactly, case included.
        const auto known = std::find_if(
            kCommands.begin(), kCommands.end(), [&args](const TvxCommand &command) { return command.name == args[0]; });
        // For example, "convert a.tvx" finds convert, whose argumentCount is 2, but the size 2 is
        // not 3, so it falls through to "tvx: convert takes 2 arguments".
        if (known != kCommands.end() && args.size() == known->argumentCount + 1)
            return known->run(args.subspan(1), in, out, err);
        if (known == kCommands.end()) {
            err << platform::FillIn(platform::Translate("tvx", "tvx: unknown command '%1'"), {args[0]}) << '\n';
        } else {
            // A plain name as the count: lupdate does not see a text with forms behind a cast.
            const auto arguments = static_cast<int>(known->argumentCount);
            // %n takes the plural form for the count, and %1 takes the command's name.
            err << platform::FillIn(
                       platform::Translate("tvx", "tvx: %1 takes %n arguments", nullptr, arguments), {known->name})
                << '\n';
        }
    }
    // Every command-line error ends with the usage on err and status 2, which keeps it apart from
    // status 1 for a failed file.
    PrintUsage(err);
    return 2;
}

} // namespace tavrik::app
