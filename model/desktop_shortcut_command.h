// The "&Create Desktop Shortcut" command on the selected row, with its questions and
// messages: a row must be selected, an "Untitled" list is saved first, and a shortcut that
// could not be written is reported with its path and the reason. The file itself is
// macros/desktop_shortcut.h's.
#pragma once

#include "macros/desktop_shortcut.h"
#include "macros/macro_list.h"
#include "platform/message_boxes.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace tavrik::model {

struct DesktopShortcutCommandServices {
    const macros::MacroList &list;
    platform::MessageBoxes &boxes;
    // Runs Save As for the list; whether it named the file is read from the list after.
    std::function<void()> saveAs;
    macros::DesktopShortcutServices shortcut;
};

// Only Yes to the save question goes on, and only when Save As named the file. The
// shortcut written, or nothing.
std::optional<std::filesystem::path> CreateDesktopShortcutForRow(
    std::optional<size_t> selected, const DesktopShortcutCommandServices &services);

} // namespace tavrik::model
