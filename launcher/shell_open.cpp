#include "shell_open.h"

#include "platform/child_process.h"

#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace tavrik::launcher {

namespace {

int ResultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
        return ShellResult::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return ShellResult::PathNotFound;
    case EACCES:
    case EPERM:
        return ShellResult::AccessDenied;
    case ENOEXEC:
        return ShellResult::BadFormat;
    case ENOMEM:
        return ShellResult::OutOfMemory;
    default:
        return ShellResult::OutOfResources;
    }
}

int StartDetached(const std::string &path, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: the started program outlives the launcher and its terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error = posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? ShellResult::Success : ResultOfErrno(error);
}

// A missing file is "file not found" when its folder exists, else "path not found".
int MissingFileResult(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return ShellResult::FileNotFound;
    struct stat folder { };
    return stat(path.substr(0, slash).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) ? ShellResult::FileNotFound
                                                                                        : ShellResult::PathNotFound;
}

} // namespace

int ShellOpen(const std::string &file, const std::string &parameters)
{
    if (file.empty())
        return ShellResult::FileNotFound;
    std::string path = file;
    if (file.find('/') == std::string::npos) {
        const std::optional<std::string> found = platform::FindOnPath(file);
        if (!found)
            return ShellResult::FileNotFound;
        path = *found;
    }
    struct stat info { };
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? MissingFileResult(path) : ResultOfErrno(errno);
    if (S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0) {
        std::vector<std::string> arguments{path};
        if (!parameters.empty())
            arguments.push_back(parameters);
        return StartDetached(path, arguments);
    }
    const std::optional<std::string> opener = platform::FindOnPath("xdg-open");
    if (!opener)
        return ShellResult::NoAssociation;
    return StartDetached(*opener, {*opener, path});
}

} // namespace tavrik::launcher
