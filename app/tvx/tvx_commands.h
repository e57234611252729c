// The commands of the tvx tool. Each takes its arguments (after the command word) and
// returns the exit status.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tavrik::app {

using CommandArgs = std::span<const std::string>;

struct TvxCommand {
    std::string_view name;
    std::string_view usage;
    size_t argumentCount;
    int (*run)(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err);
};

int RunDump(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err);
int RunConvert(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err);
int RunText(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err);
int RunParse(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err);

// Runs the command line of the tool (without the program name).
int RunTvx(CommandArgs args, std::istream &in, std::ostream &out, std::ostream &err);

} // namespace tavrik::app
