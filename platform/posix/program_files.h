// Finding files along the search path (PATH), as the launcher and the file pickers need.
#pragma once

#include <string>
#include <string_view>

namespace tavrik::platform::posix {

// The value of PATH, or the system's default search path when it is not set.
std::string SearchPathVariable();

// The full path of the first file called `name` in the folders of `searchPath` (separated
// by ':'; an empty entry is the current folder), or empty when none is there. With
// `executableOnly` only a regular file the user may run counts.
std::string SearchPath(std::string_view name, std::string_view searchPath, bool executableOnly);

} // namespace tavrik::platform::posix
