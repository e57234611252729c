// The program the desktop opens a kind of file with, as the freedesktop.org MIME
// applications rules name it: the [Default Applications] of the mimeapps.list files (the
// desktop's own list before the common one, the user's before the system's), then the
// [MIME Cache] of mimeinfo.cache. An entry counts only when its desktop file is installed,
// not hidden, and its program is there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::platform::posix {

struct MimeAppsFolders {
    // Where mimeapps.list files are, most important first: the user's configuration,
    // the system's configuration, then the "applications" folders of the data folders.
    std::vector<std::filesystem::path> lists;
    // The "applications" folders that hold desktop files, most important first.
    std::vector<std::filesystem::path> applications;
    // The current desktop's names in lower case ($XDG_CURRENT_DESKTOP), for
    // "<desktop>-mimeapps.list".
    std::vector<std::string> desktops;
    // Where a program named without a slash is looked for.
    std::string searchPath;
};

// The folders of this session's environment.
MimeAppsFolders MimeAppsFoldersFromEnvironment();

struct DefaultApplication {
    std::filesystem::path desktopFile;
    // The Exec value, unescaped.
    std::string exec;
};

// The default application for `mimeType`; nothing when the desktop names none that is
// installed.
std::optional<DefaultApplication> FindDefaultApplication(const MimeAppsFolders &folders, std::string_view mimeType);

} // namespace tavrik::platform::posix
