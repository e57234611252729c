#include "welkin.h"

#include "platform/program_launcher.h"
#include "platform/translation.h"

namespace tavrik::launcher {

namespace {

// Each text is one sentence; "%1" stands for the program's path.
const char *FailureTemplate(int result)
{
    switch (result) {
    case platform::LaunchCode::FileNotFound:
        return TAVRIK_TRANSLATABLE("welkin",
            "Tavrik could not be started: the program \"%1\" was not found. It may have been moved or "
            "uninstalled.");
    case platform::LaunchCode::PathNotFound:
        return TAVRIK_TRANSLATABLE("welkin",
            "Tavrik could not be started: the folder of \"%1\" was not found. It may have been moved or "
            "uninstalled.");
    case platform::LaunchCode::AccessDenied:
        return TAVRIK_TRANSLATABLE("welkin", "Tavrik could not be started: you are not allowed to run \"%1\".");
    case platform::LaunchCode::OutOfMemory:
    case platform::LaunchCode::OutOfResources:
        return TAVRIK_TRANSLATABLE("welkin", "Tavrik could not be started: the system is out of memory or resources.");
    case platform::LaunchCode::BadFormat:
        return TAVRIK_TRANSLATABLE(
            "welkin", "Tavrik could not be started: \"%1\" is not a program that this system can run.");
    case platform::LaunchCode::NoAssociation:
        return TAVRIK_TRANSLATABLE(
            "welkin", "Tavrik could not be started: \"%1\" is not a program, and no program is set up to open it.");
    default:
        return TAVRIK_TRANSLATABLE("welkin", "Tavrik could not be started from \"%1\".");
    }
}

} // namespace

std::string WelkinFailureText(int result, std::string_view program)
{
    return platform::FillIn(platform::Translate("welkin", FailureTemplate(result)), {program});
}

std::string CommandTail(const std::vector<std::string> &arguments)
{
    std::string tail;
    for (const std::string &argument : arguments) {
        if (!tail.empty())
            tail += ' ';
        tail += argument;
    }
    if (tail.size() >= 2 && tail.front() == '"' && tail.back() == '"')
        tail = tail.substr(1, tail.size() - 2);
    return tail;
}

int RunWelkin(const std::string &tail, const Opener &open, platform::MessageBoxes &boxes)
{
    const int result = open(tail, "/m");
    if (result > 32) // the launcher's results above 32 are success
        return 0;
    boxes.show(
        kWelkinCaption, WelkinFailureText(result, tail), platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return 0;
}

} // namespace tavrik::launcher
