#include "program_data.h"

#include <filesystem>

namespace tavrik::platform::posix {

std::optional<std::string> FindProgramData(const std::string &programFolder, std::string_view relative)
{
    namespace fs = std::filesystem;
    const fs::path folder(programFolder);
    for (const fs::path &candidate : {folder / relative, folder / ".." / ".." / "share" / "tavrik" / relative}) {
        std::error_code error;
        if (fs::exists(candidate, error))
            return fs::weakly_canonical(candidate, error).string();
    }
    return std::nullopt;
}

} // namespace tavrik::platform::posix
