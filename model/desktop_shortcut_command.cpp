/*
 * Runs the desktop shortcut command for one selected row. It checks the selection, makes an
 * "Untitled" list be saved through the caller's Save As, then writes the shortcut through
 * macros::CreateDesktopShortcut. Every refusal or failure ends in nothing after the matching
 * message, and success gives the written path.
 */
#include "desktop_shortcut_command.h"
#include "platform/translation.h"

namespace tavrik::model {

std::optional<std::filesystem::path> CreateDesktopShortcutForRow(
    std::optional<size_t> selected, const DesktopShortcutCommandServices &services)
{
    using platform::MessageAnswer;
    const macros::MacroList &list = services.list;
    // A selection past the last row counts as no selection.
    if (!selected || *selected >= list.size()) {
        platform::ShowErrorBox(
            services.boxes, platform::Translate("model", "Please select a macro to create a shortcut for."));
        return std::nullopt;
    }
    if (list.fileName() == macros::kUntitledName) {
        const MessageAnswer answer = services.boxes.show(platform::kProductName,
            platform::Translate("model",
                "Before you create a Desktop Shortcut, you must first save your macro.  Would you like to save it "
                "now?"),
            platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel);
        if (answer != MessageAnswer::Yes)
            return std::nullopt;
        // Save As may be unset. The list then stays Untitled and the check below stops the
        // command.
        if (services.saveAs)
            services.saveAs();
        // The saveAs callback returns nothing, so whether the user named the file is read from the
        // list's name again.
        if (list.fileName() == macros::kUntitledName)
            return std::nullopt;
    }
    const macros::ShortcutWrite written = macros::CreateDesktopShortcut(list, *selected, services.shortcut);
    // The error box gets the path and the reason as its detail, after the translated "Save
    // failed!".
    if (!written.written()) {
        platform::ShowErrorBox(services.boxes, platform::Translate("model", "Save failed!"),
            written.path.string() + ": " + written.problem);
        return std::nullopt;
    }
    return written.path;
}

} // namespace tavrik::model
