// Files that ship with the program (the user guide, the sample macros), found from the
// program's own folder so that the build folder and an installed tree both work.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::platform::posix {

// `relative` under the program folder itself (the build folder lays data beside the
// programs), else under `<prefix>/share/tavrik` of an installed tree, where the programs
// live in `<prefix>/lib/tavrik`. Nothing when neither exists.
std::optional<std::string> FindProgramData(const std::string &programFolder, std::string_view relative);

// A page of the user guide (`page`, e.g. "scheduling.html"): the translation in
// `help/<language>/` for the first of `languages` (most wanted first, in the forms
// "de", "de_DE" or "de-DE") that has one, else the English page in `help/`. Found as
// FindProgramData finds its files; nothing when not even the English page exists.
std::optional<std::string> FindHelpPage(
    const std::string &programFolder, std::string_view page, const std::vector<std::string> &languages);

} // namespace tavrik::platform::posix
