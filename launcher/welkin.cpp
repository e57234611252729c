#include "welkin.h"

#include "platform/shell_result_text.h"

namespace tavrik::launcher {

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
    if (result > 32) // the shell's results above 32 are success
        return 0;
    const std::string text = platform::ShellResultText(result, kProgramNotFoundText);
    if (!text.empty())
        boxes.show(kWelkinCaption, text, platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return 0;
}

} // namespace tavrik::launcher
