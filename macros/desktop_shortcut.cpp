/*
 * Writes a desktop shortcut for one macro row, pointing at the macro file as an absolute,
 * normalised path whenever that path can be formed.
 */
#include "desktop_shortcut.h"

#include <cassert>
#include <filesystem>

namespace tavrik::macros {

ShortcutWrite CreateDesktopShortcut(const MacroList &list, size_t row, const DesktopShortcutServices &services)
{
    assert(row < list.size() && list.fileName() != kUntitledName);
    const MacroRow &macro = list.row(row);
    std::error_code error;
    std::filesystem::path macroFile = ResolveMacroFilePath(list.fileName(), services.sampleFolder);
    // If std::filesystem::absolute fails, the path resolved against the sample folder is used
    // unchanged.
    if (const std::filesystem::path absolute = std::filesystem::absolute(macroFile, error); !error)
        macroFile = absolute.lexically_normal();
    const ShortcutFile shortcut{
        macro.description, macro.record->trigger, macroFile.string(), services.programPath, services.icon};
    return WriteShortcutFile(DesktopFolder(services.folders, services.desktopQuery), shortcut);
}

} // namespace tavrik::macros
