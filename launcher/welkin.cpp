#include "welkin.h"

#include "shell_open.h"

namespace tavrik::launcher {

std::optional<std::string_view> WelkinFailureText(int code)
{
    switch (code) {
    case 0:
        return "The operating system is out of memory or resources.";
    case 2:
    case 3:
    case 27:
        return "It seems that your default Web browser is not properly set up.";
    case 5:
        return "The operating system denied access to the specified file. ";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
    case 28:
        return "The DDE transaction could not be completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not be completed because other DDE transactions were being processed.";
    case 31:
        return "There is no application associated with the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found. ";
    default:
        return std::nullopt;
    }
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
    if (result > ShellResult::LastError)
        return 0;
    if (const std::optional<std::string_view> text = WelkinFailureText(result))
        boxes.show(kWelkinCaption, *text, platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return 0;
}

} // namespace tavrik::launcher
