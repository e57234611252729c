/*
 * Looks up a bare name along a colon-separated search path, folder by folder, as a shell finds
 * commands.
 */
#include "program_files.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::platform::posix {

std::string SearchPathVariable()
{
    const char *path = std::getenv("PATH");
    return path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
}

std::string SearchPath(std::string_view name, std::string_view searchPath, bool executableOnly)
{
    // A name with a slash is already a path, and an empty name matches nothing; both give empty.
    if (name.empty() || name.find('/') != std::string_view::npos)
        return {};
    size_t start = 0;
    for (;;) {
        const size_t end = searchPath.find(':', start);
        // The last entry runs to the end of the string: "/bin::/usr/bin" yields "/bin", then ""
        // (tried as "."), then "/usr/bin".
        std::string folder(searchPath.substr(start, end == std::string_view::npos ? end : end - start));
        if (folder.empty())
            folder = ".";
        std::string candidate = folder + "/" + std::string(name);
        struct stat info { };
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            (!executableOnly || ::access(candidate.c_str(), X_OK) == 0))
            return candidate;
        if (end == std::string_view::npos)
            return {};
        start = end + 1;
    }
}

} // namespace tavrik::platform::posix
