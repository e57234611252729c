/*
 * Answers --help and --version and refuses unknown switches before the program starts. Both passes
 * scan every argument. The first finds an information switch anywhere, so it wins even over an
 * unknown switch placed before it. The second refuses the first argument that begins with '-' and
 * is not a run switch.
 */
#include "program_options.h"

#include "platform/translation.h"

namespace tavrik::app {

namespace {

// The text is only marked here; Translate translates it where it is used, under the same "app"
// context.
constexpr const char *kUsage = TAVRIK_TRANSLATABLE("app",
    "Usage: tavrik [-m] [FILE.tvx]\n"
    "       tavrik -r TRIGGER FILE.tvx\n"
    "Record keyboard and mouse macros and play them back.\n"
    "\n"
    "  -m, /m           start hidden, with every trigger armed\n"
    "  -r TRIGGER       play the macro with this trigger from FILE.tvx, then end\n"
    "                   (also written -rTRIGGER, for example -r \"Ctrl + Alt + K\")\n"
    "      --verbose    write more to the log: each hot key fired, each round of a\n"
    "                   macro played\n"
    "      --help       print this text and end\n"
    "      --version    print the version and end\n"
    "\n"
    "The stop key (Pause unless changed in Preferences) stops a macro that plays.\n"
    "What Tavrik does is logged in $XDG_STATE_HOME/tavrik/tavrik.log\n"
    "(~/.local/state/tavrik/tavrik.log unless set), for bug reports.\n"
    "The user guide opens with F1 in the program; see also tavrik(1) and tvx(1).\n");

bool IsRunSwitch(const std::string &argument)
{
    // starts_with covers both "-r" followed by its own trigger argument and the joined form such
    // as "-rCtrl + A".
    return argument == "-m" || argument == "--verbose" || argument.starts_with("-r");
}

} // namespace

std::optional<InformationAnswer> AnswerInformationSwitches(const std::vector<std::string> &arguments)
{
    for (const std::string &argument : arguments) {
        // "-h" is accepted here, although IsRunSwitch does not know it, because this pass runs
        // first.
        if (argument == "--help" || argument == "-h")
            return InformationAnswer{0, platform::Translate("app", kUsage), {}};
        if (argument == "--version")
            return InformationAnswer{0, std::string("Tavrik ") + kProgramVersion + "\n", {}};
    }
    for (const std::string &argument : arguments) {
        // A lone "-" is let through by the size check, and the "/m" form and '/' paths never begin
        // with '-'.
        if (argument.size() > 1 && argument.front() == '-' && !IsRunSwitch(argument))
            return InformationAnswer{2, {},
                platform::FillIn(platform::Translate(
                                     "app", "tavrik: unknown option '%1'\nTry 'tavrik --help' for more information.\n"),
                    {argument})};
    }
    // No answer means the program goes on to start normally.
    return std::nullopt;
}

} // namespace tavrik::app
