/*
 * Turns how the program was started into settings. The executable's base name picks the run mode,
 * and a single pass over the arguments collects the hide, verbose, trigger and file switches. The
 * remaining helpers give the failure text for an unreadable macro file, say whether the runtime
 * has work, and read a scheduled task's id.
 */
#include "command_line.h"

#include "platform/translation.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tavrik::model {

RunMode RunModeFromExecutable(std::string_view argv0)
{
    std::string_view base = argv0;
    if (const size_t slash = base.find_last_of('/'); slash != std::string_view::npos)
        base.remove_prefix(slash + 1);
    // Directory and last extension are dropped, but a leading dot stays, so ".tavrik" is not Full;
    // "/usr/bin/TavrikRuntime.exe" becomes "tavrikruntime", giving Runtime.
    if (const size_t dot = base.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        base = base.substr(0, dot);
    std::string lower(base);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (lower == "tavrik" || lower == "murrel")
        return RunMode::Full;
    if (lower == "tavrikruntime")
        return RunMode::Runtime;
    // Every other name, the empty one included, runs exported.
    return RunMode::Exported;
}

namespace {

// Absolute paths begin with '/' like the switches do; a second '/' tells them apart
// ("/m", "/rCtrl + A" and "/M" have none, "/home/u/a.tvx" has).
bool IsAbsolutePath(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '/' && argument.find('/', 1) != std::string_view::npos;
}

// Text starting with '-', or with '/' but no second '/', is a switch and never a file.
bool IsFileArgument(std::string_view argument)
{
    return IsAbsolutePath(argument) || (!argument.empty() && argument[0] != '-' && argument[0] != '/');
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "/m" || argument == "-m") {
            line.startHidden = true;
        } else if (argument == "--verbose") {
            line.verbose = true;
        } else if (!line.runTrigger && (argument == "-r" || argument == "/r")) {
            // Desktop launchers split `-r "Ctrl + K"` into two arguments: the next one is
            // the trigger, whatever it looks like.
            line.runTrigger = i + 1 < arguments.size() ? arguments[++i] : std::string();
        } else if (IsFileArgument(argument)) {
            // Only the first file argument counts; later ones are ignored.
            if (!line.fileName)
                line.fileName = argument;
        } else if (!line.runTrigger && (argument.starts_with("-r") || argument.starts_with("/r"))) {
            // "-rCtrl + K" gives "Ctrl + K"; a trigger already set makes any later -r form fall
            // through unused.
            line.runTrigger = argument.substr(2);
        }
    }
    return line;
}

std::string RunFileFailureText(std::string_view trigger, std::string_view file)
{
    return platform::FillIn(platform::Translate("model",
                                "Tavrik could not play the macro \"%1\": its macro file \"%2\" could not be read."),
        {trigger, file});
}

bool RuntimeHasWork(size_t argumentCountWithProgram)
{
    // The count includes the program, so work needs at least two more arguments.
    return argumentCountWithProgram > 2;
}

int32_t ScheduledTaskFromText(const char *value)
{
    if (value == nullptr)
        return 0;
    const std::string_view text = value;
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a positive int32: "12" gives 12, while "12a", "0", "-3", "" or
    // overflow give 0.
    return error == std::errc() && end == text.data() + text.size() && id > 0 ? id : 0;
}

} // namespace tavrik::model
