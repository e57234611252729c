// The user's folders as the XDG base directory rules name them. The one rule for every
// variable: it counts only when it holds an absolute path; unset, empty or relative, it
// is ignored and the default under the home folder is used.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tavrik::platform::posix {

// The value of an environment variable when it is an absolute path.
std::optional<std::filesystem::path> AbsolutePathVariable(const char *name);

// $HOME when absolute, else the home folder of the password database, else "/".
std::filesystem::path HomeFolder();

std::filesystem::path XdgConfigHome(); // $XDG_CONFIG_HOME or ~/.config
std::filesystem::path XdgDataHome(); // $XDG_DATA_HOME or ~/.local/share
std::filesystem::path XdgCacheHome(); // $XDG_CACHE_HOME or ~/.cache
std::filesystem::path XdgStateHome(); // $XDG_STATE_HOME or ~/.local/state
// $XDG_RUNTIME_DIR; nothing when it is unset or not absolute (there is no default).
std::optional<std::filesystem::path> XdgRuntimeDir();

// $XDG_CONFIG_DIRS (default /etc/xdg) and $XDG_DATA_DIRS (default /usr/local/share and
// /usr/share), most important first; relative entries are dropped.
std::vector<std::filesystem::path> XdgConfigDirs();
std::vector<std::filesystem::path> XdgDataDirs();

// The entries of a colon-separated folder list that are absolute paths; `fallback` when
// none is.
std::vector<std::filesystem::path> AbsoluteFolderList(std::string_view list, std::string_view fallback);

} // namespace tavrik::platform::posix
