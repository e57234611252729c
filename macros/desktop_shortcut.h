// "&Create Desktop Shortcut": a desktop entry that runs the selected macro with -r.
#pragma once

#include "macro_list.h"
#include "platform/message_boxes.h"
#include "shell_integration.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace tavrik::macros {

struct DesktopShortcutServices {
    platform::MessageBoxes &boxes;
    // Runs Save As for the list; whether it named the file is read from the list after.
    std::function<void()> saveAs;
    ShellFolders folders;
    std::string programPath;
    DesktopFolderQuery desktopQuery = AskXdgUserDir;
    // Where the sample file's name stands for a file (see ResolveMacroFilePath).
    std::string sampleFolder = {};
    // The program's icon file, shown for the shortcut.
    std::string icon = {};
};

// The whole command with its messages: a row must be selected, an Untitled list is saved
// first (only Yes goes on). The shortcut written, or nothing.
std::optional<std::filesystem::path> CreateDesktopShortcut(
    const MacroList &list, std::optional<size_t> selected, const DesktopShortcutServices &services);

} // namespace tavrik::macros
