// The program's place in the desktop: the ".tvx" file type, the logon entry that starts
// it hidden through the launcher, and desktop shortcuts that run one macro. Each is a
// small file in the user's XDG folders; writing them never needs more rights than the
// user has, and a file that cannot be written leaves the link simply absent.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::macros {

// The user's folders, as the XDG Base Directory rules name them.
struct ShellFolders {
    std::filesystem::path home;
    std::filesystem::path dataHome; // $XDG_DATA_HOME or ~/.local/share
    std::filesystem::path configHome; // $XDG_CONFIG_HOME or ~/.config
};

ShellFolders ShellFoldersFromEnvironment();

inline constexpr std::string_view kMacroMimeType = "application/x-tavrik-macros";
inline constexpr std::string_view kLauncherName = "welkin";

// Where the program runs from decides what it registers for the user. An installed tree
// (the programs in <prefix>/lib/tavrik, the desktop entry in
// <prefix>/share/applications/tavrik.desktop) has its entry, icon and file type in the
// system's folders, and the user gets none: an entry of the same id in the user's folder
// would shadow the system's, and outlive the package. A build folder lays that entry
// beside the programs (tavrik.desktop) as the model of the user's one. Anything else is
// neither and registers nothing.
enum class ProgramTree { Installed, Build, Other };
ProgramTree ProgramTreeOf(const std::string &programFolder);

// The user's entry and mime package of a build folder; ids of their own, so that they
// never stand in for the installed ones.
inline constexpr std::string_view kBuildEntryName = "tavrik-build.desktop";
inline constexpr std::string_view kBuildMimePackageName = "tavrik-build.xml";

// The user's entry of a build folder: the model entry with the build's program (also as
// TryExec, so that desktops ignore the entry once the program is gone), its icon beside
// the program, and a name that tells it from the installed one.
std::string BuildEntryText(
    std::string_view modelEntry, const std::string &programFolder, const std::string &programPath);

// Registers "*.tvx" as the macro file type and the program as its handler for the user,
// as ProgramTreeOf says, rewriting the files only when they changed. Before that it
// removes what is stale: the entry and mime package that earlier versions wrote under the
// installed ids, and a build folder's ones whose program is gone. Refreshes the desktop's
// caches when something changed and their tools exist. False when a file could not be
// written.
bool RegisterFileType(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath);

std::filesystem::path AutoStartEntryPath(const ShellFolders &folders);
// The logon entry exists, runs something and is not switched off (Hidden=true).
[[nodiscard]] bool IsAutoStartSet(const ShellFolders &folders);
// Writes the logon entry: the launcher in the program folder with the quoted program path.
bool SetAutoStart(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath);
bool RemoveAutoStart(const ShellFolders &folders);
// At start-up: an existing entry is written again, so that it names where the program is now.
void RefreshAutoStart(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath);

// At the main window's start-up: registers the file type and rewrites an existing logon entry.
void RegisterWithDesktop(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath);
// "&Auto Start and Hide": removes the logon entry when it is set, else writes it. Whether
// it is set afterwards (the menu item's check mark).
bool ToggleAutoStart(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath);

// Asks the desktop where the desktop folder of the user with `folders` is (xdg-user-dir
// DESKTOP, run with their HOME and XDG_CONFIG_HOME); nothing when it cannot say.
using DesktopFolderQuery = std::function<std::optional<std::string>(const ShellFolders &folders)>;
std::optional<std::string> AskXdgUserDir(const ShellFolders &folders);

// The desktop folder: the desktop's answer, else XDG_DESKTOP_DIR of user-dirs.dirs, else
// ~/Desktop (made when missing). An answer naming no existing folder counts as none.
std::filesystem::path DesktopFolder(const ShellFolders &folders, const DesktopFolderQuery &query);

struct ShortcutFile {
    std::string description;
    std::string trigger;
    std::string macroFile; // an absolute path: the desktop starts the program in another folder
    std::string programPath;
    std::string icon = {}; // the icon file's absolute path; none when empty
};

// "description(trigger).desktop"
std::string ShortcutFileName(const ShortcutFile &shortcut);
// The Exec line: the quoted program path, then -r, the quoted trigger and the quoted file.
std::string ShortcutExecLine(const ShortcutFile &shortcut);
// Where a shortcut went: its file, and why it is not there when it could not be written.
struct ShortcutWrite {
    std::filesystem::path path;
    std::string problem; // empty when written
    [[nodiscard]] bool written() const { return problem.empty(); }
};

// Writes the shortcut into `folder`, replacing one of the same name; a problem when its
// name cannot be a file name there or the file could not be written. Made executable,
// since desktops only start entries that are.
[[nodiscard]] ShortcutWrite WriteShortcutFile(const std::filesystem::path &folder, const ShortcutFile &shortcut);

} // namespace tavrik::macros
