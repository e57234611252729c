// Files that ship with the program (the user guide, the sample macros), found from the
// program's own folder so that the build folder and an installed tree both work.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrik::platform::posix {

// `relative` under the program folder itself (the build folder lays data beside the
// programs), else under `<prefix>/share/tavrik` of an installed tree, where the programs
// live in `<prefix>/lib/tavrik`. Nothing when neither exists.
std::optional<std::string> FindProgramData(const std::string &programFolder, std::string_view relative);

} // namespace tavrik::platform::posix
