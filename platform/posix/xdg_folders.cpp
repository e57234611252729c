/*
 * Resolves the XDG folders from environment variables, accepting a value only when it starts with
 * a slash. Single folders fall back to a path under HomeFolder(). Folder lists drop relative
 * entries and fall back to their defaults through AbsoluteFolderList().
 */
#include "xdg_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tavrik::platform::posix {

namespace fs = std::filesystem;

namespace {

fs::path UnderHome(const char *variable, const char *relative)
{
    if (std::optional<fs::path> value = AbsolutePathVariable(variable))
        return *value;
    return HomeFolder() / relative;
}

std::vector<fs::path> FolderList(const char *variable, std::string_view fallback)
{
    const char *value = std::getenv(variable);
    // An unset variable is read as an empty list, so the fallback applies.
    return AbsoluteFolderList(value != nullptr ? std::string_view(value) : std::string_view(), fallback);
}

} // namespace

std::optional<fs::path> AbsolutePathVariable(const char *name)
{
    const char *value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return std::nullopt;
    return fs::path(value);
}

fs::path HomeFolder()
{
    if (std::optional<fs::path> home = AbsolutePathVariable("HOME"))
        return *home;
    // The password database is asked only when HOME is unset or relative, and an entry without an
    // absolute folder leads to /.
    if (const passwd *user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/')
        return user->pw_dir;
    return "/";
}

fs::path XdgConfigHome()
{
    return UnderHome("XDG_CONFIG_HOME", ".config");
}

fs::path XdgDataHome()
{
    return UnderHome("XDG_DATA_HOME", ".local/share");
}

fs::path XdgCacheHome()
{
    return UnderHome("XDG_CACHE_HOME", ".cache");
}

fs::path XdgStateHome()
{
    return UnderHome("XDG_STATE_HOME", ".local/state");
}

std::optional<fs::path> XdgRuntimeDir()
{
    return AbsolutePathVariable("XDG_RUNTIME_DIR");
}

std::vector<fs::path> XdgConfigDirs()
{
    return FolderList("XDG_CONFIG_DIRS", "/etc/xdg");
}

std::vector<fs::path> XdgDataDirs()
{
    return FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}

std::vector<fs::path> AbsoluteFolderList(std::string_view list, std::string_view fallback)
{
    std::vector<fs::path> folders;
    while (!list.empty()) {
        const size_t end = list.find(':');
        const std::string_view entry = list.substr(0, end);
        // Empty entries from :: and relative entries are dropped: /a:relative:/b::/c gives /a, /b,
        // /c.
        if (entry.starts_with('/'))
            folders.emplace_back(entry);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    if (folders.empty() && !fallback.empty())
        return AbsoluteFolderList(fallback, {});
    return folders;
}

} // namespace tavrik::platform::posix
