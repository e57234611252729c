// Starting the user's own mail program: the desktop's handler for mailto: links.
#pragma once

#include "platform/message_boxes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::mail {

// The XDG base folders that say which program handles a link scheme.
struct XdgFolders {
    std::string configHome;
    std::vector<std::string> configDirs;
    std::string dataHome;
    std::vector<std::string> dataDirs;
    std::vector<std::string> desktops; // XDG_CURRENT_DESKTOP, lower case
};

XdgFolders XdgFoldersFromEnvironment();

// The command line ("Exec" value) of the desktop entry registered for mailto: links;
// nullopt when none is registered or installed.
std::optional<std::string> RegisteredMailCommand(const XdgFolders &folders);

// The program and arguments to start for a registered command: a command that begins with
// a double quote is cut after the closing quote (just the program); otherwise its words
// are kept without the field codes (%u, %U, ...) that would carry a link.
std::vector<std::string> MailProgramArguments(std::string_view command);

// Starts the program detached; the result code as the shell's "open" reports it (above
// 32 is success, see platform::LaunchCode).
inline constexpr int kStartedProgram = 33;
int StartDetachedProgram(const std::vector<std::string> &arguments);

// The text for a failed start, empty for failures that show no message.
std::string MailProgramFailureText(int result, std::string_view command);

// "Do your Email": starts the registered mail program; nothing happens when none is
// registered, and a failed start is shown in an "Error" box.
void OpenMailProgram(const XdgFolders &folders, platform::MessageBoxes &messageBoxes);

} // namespace tavrik::mail
