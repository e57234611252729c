// The file of "&Create Desktop Shortcut": a desktop entry that runs one macro with -r. The
// command's questions and messages are model/desktop_shortcut_command.h's.
#pragma once

#include "macro_list.h"
#include "shell_integration.h"

#include <string>

namespace tavrik::macros {

struct DesktopShortcutServices {
    ShellFolders folders;
    std::string programPath;
    // Asks the desktop where its folder is (AskXdgUserDir).
    DesktopFolderQuery desktopQuery;
    // Where the sample file's name stands for a file (see ResolveMacroFilePath).
    std::string sampleFolder = {};
    // The program's icon file, shown for the shortcut.
    std::string icon = {};
};

// Writes the shortcut that runs `row` of `list` from the list's file (its absolute path)
// into the desktop folder; the list has a file name.
[[nodiscard]] ShortcutWrite CreateDesktopShortcut(
    const MacroList &list, size_t row, const DesktopShortcutServices &services);

} // namespace tavrik::macros
