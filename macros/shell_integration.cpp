/*
 * Registers the program with a freedesktop desktop session and writes launcher files. From a build
 * tree it installs a .desktop entry and a shared-mime-info package for .tvx files; it also removes
 * stale ones, manages the autostart entry, finds the desktop folder and writes per-macro
 * shortcuts. Registration records in a Changes value which of the user's folders changed, so
 * update-mime-database and update-desktop-database run only for those. RegisterWithDesktop
 * registers first, then rewrites the autostart entry only if it is already set.
 */
#include "shell_integration.h"

#include "platform/posix/child_process.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/file_io.h"
#include "platform/posix/program_files.h"
#include "platform/posix/xdg_folders.h"
#include "platform/translation.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace tavrik::macros {

using platform::posix::DesktopEntryText;
using platform::posix::DesktopEntryValue;
using platform::posix::QuoteExecArgument;

namespace fs = std::filesystem;

namespace {

constexpr const char *kInstalledMimePackage = "tavrik.xml";
constexpr const char *kInstalledEntry = "tavrik.desktop";
constexpr const char *kAutoStartEntry = "tavrik.desktop";

std::string ReadText(const fs::path &path)
{
    return platform::posix::ReadFileOrEmpty(path.string(), platform::posix::LinkPolicy::Follow);
}

bool WriteText(const fs::path &path, std::string_view text)
{
    std::error_code error;
    // A failure to create the parent folder is not reported here; the write that follows fails
    // instead, and its result is returned.
    fs::create_directories(path.parent_path(), error);
    return platform::posix::WriteFileAtomically(path.string(), text);
}

// True when the file now holds `text`; `changed` tells whether it had to be written.
bool WriteIfChanged(const fs::path &path, std::string_view text, bool &changed)
{
    // Comparing first avoids rewriting an unchanged file, which would otherwise mark a cache as
    // changed and rerun a database tool.
    changed = ReadText(path) != text;
    return !changed || WriteText(path, text);
}

void RunIfPresent(std::string_view tool, const fs::path &argument)
{
    // A tool not found on the search path is skipped, and its exit status is ignored.
    const std::string path = platform::posix::SearchPath(tool, platform::posix::SearchPathVariable(), true);
    if (!path.empty())
        (void)platform::posix::RunProgram({path, argument.string()});
}

std::string MimePackageText()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"";
    text += kMacroMimeType;
    text += "\">\n"
            "    <comment>Tavrik macro file</comment>\n"
            "    <glob pattern=\"*.tvx\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n";
    return text;
}

// XDG_DESKTOP_DIR="$HOME/Desktop" of user-dirs.dirs; only "$HOME/..." and absolute paths.
std::optional<fs::path> DesktopFromUserDirs(const ShellFolders &folders)
{
    const std::string text = ReadText(folders.configHome / "user-dirs.dirs");
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        constexpr std::string_view prefix = "XDG_DESKTOP_DIR=\"";
        // Only XDG_DESKTOP_DIR="…" lines with the closing quote at the end are used. For
        // "$HOME/Desk", stripping prefix and quote leaves $HOME/Desk and the result is home/Desk;
        // relative values are skipped.
        if (!line.starts_with(prefix) || !line.ends_with('"'))
            continue;
        line = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (line.starts_with("$HOME"))
            return folders.home / std::string(line.substr(line.starts_with("$HOME/") ? 6 : 5));
        if (line.starts_with('/'))
            return fs::path(std::string(line));
    }
    return std::nullopt;
}

bool IsFolder(const fs::path &path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const fs::path &path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool RemoveFile(const fs::path &path)
{
    std::error_code error;
    return fs::remove(path, error);
}

// The entry older versions wrote into the user's folder under the installed id: named
// Tavrik, handling the macro type, and without an icon (a copy the user made of the
// installed entry has one, and is left alone).
bool IsOldUserEntry(const std::string &text)
{
    return DesktopEntryValue(text, "Name") == "Tavrik" && DesktopEntryValue(text, "Icon").empty() &&
        DesktopEntryValue(text, "MimeType") == std::string(kMacroMimeType) + ";";
}

// What changed in the user's folders, so that only those caches are rebuilt.
struct Changes {
    bool applications = false;
    bool mime = false;
};

void RemoveStaleRegistrations(const ShellFolders &folders, Changes &changes)
{
    const fs::path applications = folders.dataHome / "applications";
    const fs::path mimePackages = folders.dataHome / "mime" / "packages";
    // The old user entry and mime package are removed only when they match what was written
    // before, so a user's copy with an icon or edited text survives.
    if (const fs::path old = applications / kInstalledEntry; IsOldUserEntry(ReadText(old)))
        changes.applications |= RemoveFile(old);
    if (const fs::path old = mimePackages / kInstalledMimePackage; ReadText(old) == MimePackageText())
        changes.mime |= RemoveFile(old);
    const fs::path build = applications / kBuildEntryName;
    const std::string program = DesktopEntryValue(ReadText(build), "TryExec");
    // The build entry is stale when its TryExec is empty or not executable; removing it also
    // removes the build's mime package. Each flag is set only when a file was actually removed.
    if (Exists(build) && (program.empty() || access(program.c_str(), X_OK) != 0)) {
        changes.applications |= RemoveFile(build);
        changes.mime |= RemoveFile(mimePackages / kBuildMimePackageName);
    }
}

} // namespace

ShellFolders ShellFoldersFromEnvironment()
{
    ShellFolders folders;
    folders.home = platform::posix::HomeFolder();
    folders.dataHome = platform::posix::XdgDataHome();
    folders.configHome = platform::posix::XdgConfigHome();
    return folders;
}

ProgramTree ProgramTreeOf(const std::string &programFolder)
{
    const fs::path folder(programFolder);
    // The installed layout is tested first: for a program in /usr/lib/tavrik the entry is looked
    // for at /usr/share/applications/tavrik.desktop; a build tree keeps the model entry beside the
    // program.
    if (Exists(folder / ".." / ".." / "share" / "applications" / kInstalledEntry))
        return ProgramTree::Installed;
    if (Exists(folder / kInstalledEntry))
        return ProgramTree::Build;
    return ProgramTree::Other;
}

std::string BuildEntryText(
    std::string_view modelEntry, const std::string &programFolder, const std::string &programPath)
{
    platform::posix::DesktopKeys keys;
    // Keys keep the model's order; Name, Exec and Icon are replaced and the model's TryExec is
    // dropped. A TryExec naming programPath goes right after Exec, and RemoveStaleRegistrations
    // later reads it to find a moved or deleted build.
    for (auto &[key, value] : platform::posix::DesktopEntryKeys(modelEntry)) {
        if (key == "Name")
            value = "Tavrik (build)";
        else if (key == "Exec")
            value = QuoteExecArgument(programPath) + " %f";
        else if (key == "Icon")
            value = (fs::path(programFolder) / "tavrik.svg").string();
        else if (key == "TryExec")
            continue;
        keys.emplace_back(std::move(key), std::move(value));
        if (keys.back().first == "Exec")
            keys.emplace_back("TryExec", programPath);
    }
    return DesktopEntryText(keys);
}

bool RegisterFileType(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath)
{
    Changes changes;
    RemoveStaleRegistrations(folders, changes);
    // Starts true so that a tree other than a build, which writes nothing, reports success.
    bool written = true;
    if (ProgramTreeOf(programFolder) == ProgramTree::Build) {
        bool changed = false;
        const std::string model = ReadText(fs::path(programFolder) / kInstalledEntry);
        written = WriteIfChanged(folders.dataHome / "applications" / kBuildEntryName,
            BuildEntryText(model, programFolder, programPath), changed);
        changes.applications |= changed;
        const fs::path mimePackage = folders.dataHome / "mime" / "packages" / kBuildMimePackageName;
        const bool mimeWritten = WriteIfChanged(mimePackage, MimePackageText(), changed);
        // A missing mime.cache forces update-mime-database even when the package was already
        // current.
        changes.mime |= changed || !Exists(folders.dataHome / "mime" / "mime.cache");
        written = written && mimeWritten;
    }
    if (changes.mime)
        RunIfPresent("update-mime-database", folders.dataHome / "mime");
    if (changes.applications)
        RunIfPresent("update-desktop-database", folders.dataHome / "applications");
    return written;
}

fs::path AutoStartEntryPath(const ShellFolders &folders)
{
    return folders.configHome / "autostart" / kAutoStartEntry;
}

bool IsAutoStartSet(const ShellFolders &folders)
{
    const std::string text = ReadText(AutoStartEntryPath(folders));
    // An entry counts as set only when it has an Exec line and is not hidden with Hidden=true.
    return !DesktopEntryValue(text, "Exec").empty() && DesktopEntryValue(text, "Hidden") != "true";
}

bool SetAutoStart(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath)
{
    // The autostart line runs the launcher beside the program, with the program's path as its one
    // argument; each is quoted for an Exec value.
    const std::string launcher = (fs::path(programFolder) / kLauncherName).string();
    return WriteText(AutoStartEntryPath(folders),
        DesktopEntryText({
            {"Type", "Application"},
            {"Name", "Tavrik"},
            {"Comment", "Starts Tavrik hidden in the notification area"},
            {"Exec", QuoteExecArgument(launcher) + " " + QuoteExecArgument(programPath)},
            {"Terminal", "false"},
        }));
}

bool RemoveAutoStart(const ShellFolders &folders)
{
    std::error_code error;
    fs::remove(AutoStartEntryPath(folders), error);
    return !error;
}

void RefreshAutoStart(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath)
{
    // Rewriting only an entry that is already set keeps its paths current after the program moves,
    // without turning autostart on for users who never chose it.
    if (IsAutoStartSet(folders))
        (void)SetAutoStart(folders, programFolder, programPath);
}

void RegisterWithDesktop(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath)
{
    (void)RegisterFileType(folders, programFolder, programPath);
    RefreshAutoStart(folders, programFolder, programPath);
}

bool ToggleAutoStart(const ShellFolders &folders, const std::string &programFolder, const std::string &programPath)
{
    if (IsAutoStartSet(folders))
        (void)RemoveAutoStart(folders);
    else
        (void)SetAutoStart(folders, programFolder, programPath);
    // Returns the state read back from the file rather than the result of the write or removal, so
    // a failed toggle reports the unchanged state.
    return IsAutoStartSet(folders);
}

std::optional<std::string> AskXdgUserDir(const ShellFolders &folders)
{
    std::string output;
    // env sets HOME and XDG_CONFIG_HOME from `folders`, so xdg-user-dir answers for those folders
    // rather than for the process environment.
    const std::optional<int> exitCode =
        platform::posix::RunProgram({"env", "HOME=" + folders.home.string(),
                                        "XDG_CONFIG_HOME=" + folders.configHome.string(), "xdg-user-dir", "DESKTOP"},
            &output);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    // An empty exit code, when the program could not be run, compares unequal to 0 and also yields
    // nullopt.
    if (exitCode != 0 || output.empty())
        return std::nullopt;
    return output;
}

fs::path DesktopFolder(const ShellFolders &folders, const DesktopFolderQuery &query)
{
    // Sources are tried in order, each accepted only if it names an existing folder: the query,
    // then user-dirs.dirs, then home/Desktop, which is created if missing and returned even if
    // creation fails.
    if (const std::optional<std::string> answer = query ? query(folders) : std::nullopt; answer && IsFolder(*answer))
        return *answer;
    if (const std::optional<fs::path> configured = DesktopFromUserDirs(folders); configured && IsFolder(*configured))
        return *configured;
    fs::path fallback = folders.home / "Desktop";
    std::error_code error;
    fs::create_directories(fallback, error);
    return fallback;
}

std::string ShortcutFileName(const ShortcutFile &shortcut)
{
    // A description "Open mail" with trigger "Ctrl + M" gives "Open mail(Ctrl + M).desktop".
    return shortcut.description + "(" + shortcut.trigger + ").desktop";
}

std::string ShortcutExecLine(const ShortcutFile &shortcut)
{
    // The shortcut runs the program with -r, the trigger and the macro file, each quoted as one
    // Exec argument.
    return QuoteExecArgument(shortcut.programPath) + " -r " + QuoteExecArgument(shortcut.trigger) + " " +
        QuoteExecArgument(shortcut.macroFile);
}

ShortcutWrite WriteShortcutFile(const fs::path &folder, const ShortcutFile &shortcut)
{
    const std::string name = ShortcutFileName(shortcut);
    const fs::path path = folder / name;
    // A slash would put the file into another folder than the desktop; NUL would cut the name.
    if (name.find('/') != std::string::npos)
        return {path, platform::Translate("macros", "a file name cannot hold \"/\"")};
    if (name.find('\0') != std::string::npos)
        return {path, platform::Translate("macros", "a file name cannot hold a NUL character")};
    platform::posix::DesktopKeys keys = {
        {"Type", "Application"},
        {"Name", shortcut.description + "(" + shortcut.trigger + ")"},
        {"Comment", shortcut.description},
        {"Exec", ShortcutExecLine(shortcut)},
    };
    if (!shortcut.icon.empty())
        keys.push_back({"Icon", shortcut.icon});
    keys.push_back({"Terminal", "false"});
    const std::string text = DesktopEntryText(keys);
    if (!WriteText(path, text))
        return {path, std::strerror(errno)};
    std::error_code error;
    // Execute bits are added to the existing mode for owner, group and others; a failure here is
    // returned as the error text although the file was written.
    fs::permissions(
        path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add, error);
    // An empty message means success; the path is returned in either case.
    return {path, error ? error.message() : std::string()};
}

} // namespace tavrik::macros
