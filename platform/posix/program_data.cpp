/*
 * Locates data shipped with the program. FindProgramData tries a path beside the program and then
 * the installed share/tavrik tree. FindHelpPage runs that lookup per wanted language before it
 * falls back to the English page.
 */
#include "program_data.h"

#include <cctype>
#include <filesystem>

namespace tavrik::platform::posix {

namespace {

// The guide's folders are named by the language alone ("de"), without a country.
std::string LanguageFolder(const std::string &language)
{
    // Cuts at the first of '_', '-', '.' or '@' and lowercases the rest: "de_AT.UTF-8" gives "de",
    // and "DE" gives "de".
    std::string folder = language.substr(0, language.find_first_of("_-.@"));
    for (char &c : folder)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder;
}

} // namespace

std::optional<std::string> FindProgramData(const std::string &programFolder, std::string_view relative)
{
    namespace fs = std::filesystem;
    const fs::path folder(programFolder);
    // The first candidate that exists wins; with an error_code, a failed check counts as absent
    // instead of throwing.
    for (const fs::path &candidate : {folder / relative, folder / ".." / ".." / "share" / "tavrik" / relative}) {
        std::error_code error;
        if (fs::exists(candidate, error))
            return fs::weakly_canonical(candidate, error).string();
    }
    return std::nullopt;
}

std::optional<std::string> FindHelpPage(
    const std::string &programFolder, std::string_view page, const std::vector<std::string> &languages)
{
    for (const std::string &language : languages) {
        const std::string folder = LanguageFolder(language);
        // English is the guide's own language: its pages lie in help/ itself.
        if (folder == "en")
            break;
        if (folder.empty())
            continue;
        if (std::optional<std::string> found =
                FindProgramData(programFolder, "help/" + folder + "/" + std::string(page)))
            return found;
    }
    return FindProgramData(programFolder, "help/" + std::string(page));
}

} // namespace tavrik::platform::posix
