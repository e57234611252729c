/*
 * Finds the program the desktop opens a MIME type with. MimeAppsFoldersFromEnvironment turns the
 * XDG variables into ordered folder lists; FindDefaultApplication walks those lists,
 * FirstInstalled reads one list file's group and tries its ids in turn, and InstalledApplication
 * accepts an id only when the first desktop file found for it is a visible Application whose Exec
 * splits and whose program exists. Nothing is cached, so every call reads the files again.
 */
#include "default_application.h"

#include "platform/posix/desktop_entry.h"
#include "platform/posix/file_io.h"
#include "platform/posix/program_files.h"
#include "platform/posix/xdg_folders.h"

#include "platform/ascii_case.h"

#include <cstdlib>
#include <unistd.h>

namespace tavrik::platform::posix {

namespace fs = std::filesystem;

namespace {

// A missing or unreadable file reads as empty, and callers take empty to mean the file is not
// there.
std::string ReadText(const fs::path &path)
{
    return ReadFileOrEmpty(path.string(), LinkPolicy::Follow);
}

// Empty items are skipped, so "a;;b;" gives {"a", "b"} and an empty text gives no items at all.
std::vector<std::string> SplitList(std::string_view text, char separator)
{
    std::vector<std::string> items;
    while (!text.empty()) {
        const size_t end = text.find(separator);
        if (const std::string_view item = text.substr(0, end); !item.empty())
            items.emplace_back(item);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return items;
}

// A name with a slash must be a regular file this process may execute; a bare name counts as
// present only when the search finds an executable on `searchPath`.
bool ProgramIsThere(const std::string &program, const std::string &searchPath)
{
    if (program.find('/') != std::string::npos) {
        std::error_code error;
        return fs::is_regular_file(program, error) && ::access(program.c_str(), X_OK) == 0;
    }
    return !SearchPath(program, searchPath, true).empty();
}

// The installed desktop file of `id`, usable for opening a file.
std::optional<DefaultApplication> InstalledApplication(const MimeAppsFolders &folders, const std::string &id)
{
    // Ids with a slash are refused, so "../escape.desktop" cannot reach outside the applications
    // folders.
    if (id.find('/') != std::string::npos || !id.ends_with(".desktop"))
        return std::nullopt;
    for (const fs::path &folder : folders.applications) {
        const fs::path file = folder / id;
        const std::string text = ReadText(file);
        if (text.empty())
            continue;
        // The first file of an id hides those of less important folders, usable or not.
        if (DesktopEntryValue(text, "Hidden") == "true" || DesktopEntryValue(text, "Type") != "Application")
            return std::nullopt;
        // A non-empty TryExec is the program checked instead of the Exec's first argument; with
        // TryExec=not-installed, an entry whose Exec names an installed editor is still refused.
        const std::string tryExec = DesktopEntryValue(text, "TryExec");
        const std::string exec = DesktopEntryValue(text, "Exec");
        // "file" only fills the field codes here; all that matters is whether the line splits and
        // which program it names.
        const auto arguments = ExecArguments(exec, "file");
        if (!arguments || !ProgramIsThere(tryExec.empty() ? arguments->front() : tryExec, folders.searchPath))
            return std::nullopt;
        return DefaultApplication{file, exec};
    }
    return std::nullopt;
}

std::optional<DefaultApplication> FirstInstalled(
    const MimeAppsFolders &folders, const fs::path &file, std::string_view group, std::string_view mimeType)
{
    // KeyFileValue returns the first matching key, so only the first line for a MIME type in the
    // group is used.
    const std::optional<std::string> ids = KeyFileValue(ReadText(file), group, mimeType);
    if (!ids)
        return std::nullopt;
    // Ids are tried left to right and the first installed one wins; the rest are not read.
    for (const std::string &id : SplitList(*ids, ';')) {
        if (auto application = InstalledApplication(folders, id))
            return application;
    }
    return std::nullopt;
}

} // namespace

MimeAppsFolders MimeAppsFoldersFromEnvironment()
{
    MimeAppsFolders folders;
    folders.lists.push_back(XdgConfigHome());
    for (const fs::path &folder : XdgConfigDirs())
        folders.lists.push_back(folder);
    folders.applications.push_back(XdgDataHome() / "applications");
    for (const fs::path &folder : XdgDataDirs())
        folders.applications.push_back(folder / "applications");
    // After the configuration folders, the lists also cover every applications folder, in the same
    // order as `applications`.
    folders.lists.insert(folders.lists.end(), folders.applications.begin(), folders.applications.end());
    const char *desktops = std::getenv("XDG_CURRENT_DESKTOP");
    // An unset XDG_CURRENT_DESKTOP gives no desktops; "XFCE:GNOME" gives {"xfce", "gnome"}.
    for (std::string name : SplitList(desktops != nullptr ? desktops : "", ':')) {
        for (char &c : name)
            c = AsciiLower(c);
        folders.desktops.push_back(std::move(name));
    }
    folders.searchPath = SearchPathVariable();
    return folders;
}

std::optional<DefaultApplication> FindDefaultApplication(const MimeAppsFolders &folders, std::string_view mimeType)
{
    // Each folder is finished before the next one: for lists {config, etc} and desktop "xfce", the
    // order is config/xfce-mimeapps.list, config/mimeapps.list, etc/xfce-mimeapps.list, then
    // etc/mimeapps.list.
    for (const fs::path &folder : folders.lists) {
        for (const std::string &desktop : folders.desktops) {
            if (auto found =
                    FirstInstalled(folders, folder / (desktop + "-mimeapps.list"), "Default Applications", mimeType))
                return found;
        }
        if (auto found = FirstInstalled(folders, folder / "mimeapps.list", "Default Applications", mimeType))
            return found;
    }
    // mimeinfo.cache is read only after every mimeapps.list has failed to name an installed
    // program.
    for (const fs::path &folder : folders.applications) {
        if (auto found = FirstInstalled(folders, folder / "mimeinfo.cache", "MIME Cache", mimeType))
            return found;
    }
    return std::nullopt;
}

} // namespace tavrik::platform::posix
