#include "desktop_shortcut.h"

namespace tavrik::macros {

std::optional<std::filesystem::path> CreateDesktopShortcut(
    const MacroList &list, std::optional<size_t> selected, const DesktopShortcutServices &services)
{
    using platform::MessageAnswer;
    if (!selected || *selected >= list.size()) {
        platform::ShowErrorBox(services.boxes, "Please select a macro to create a shortcut for.");
        return std::nullopt;
    }
    if (list.fileName() == kUntitledName) {
        const MessageAnswer answer = services.boxes.show(platform::kProductName,
            "Before you create a Desktop Shortcut, you must first save your macro.  Would you like to save it now?",
            platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel);
        if (answer != MessageAnswer::Yes)
            return std::nullopt;
        if (services.saveAs)
            services.saveAs();
        if (list.fileName() == kUntitledName)
            return std::nullopt;
    }
    const MacroRow &row = list.row(*selected);
    std::error_code error;
    std::filesystem::path macroFile = ResolveMacroFilePath(list.fileName(), services.sampleFolder);
    if (const std::filesystem::path absolute = std::filesystem::absolute(macroFile, error); !error)
        macroFile = absolute.lexically_normal();
    const ShortcutFile shortcut{
        row.description, row.record->trigger, macroFile.string(), services.programPath, services.icon};
    const std::filesystem::path folder = DesktopFolder(services.folders, services.desktopQuery);
    if (!WriteShortcutFile(folder, shortcut)) {
        platform::ShowErrorBox(services.boxes, "Save failed!");
        return std::nullopt;
    }
    return folder / ShortcutFileName(shortcut);
}

} // namespace tavrik::macros
