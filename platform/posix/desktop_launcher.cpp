/*
 * Starts programs and documents detached from Tavrik. launch resolves its program: addresses,
 * folders and files that cannot be executed go to xdg-open, and executables start with their
 * parameters split. StartDetached forks twice: the middle process forks the real program, reports
 * over a close-on-exec pipe and exits, so the parent reaps it at once. openWithDefaultProgram
 * takes the MIME defaults and the entry's Exec line instead of xdg-open.
 */
#include "desktop_launcher.h"

#include "platform/command_line.h"
#include "platform/posix/default_application.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/program_files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to execve, so the started program inherits this process's environment.
extern char **environ;

namespace tavrik::platform::posix {

namespace {

// What the forked processes report through the pipe.
struct ChildReport {
    enum Kind : int { Started = 1, ExecFailed = 2, FolderFailed = 3, ForkFailed = 4 };
    // One of Kind; `value` is the started program's process id for Started and an errno otherwise.
    int kind;
    int value;
};

// A failed write is ignored; the parent then gets no report and keeps its OutOfResources default.
void Report(int fd, ChildReport::Kind kind, int value)
{
    const ChildReport report{kind, value};
    // Only async-signal-safe calls between fork and exec.
    [[maybe_unused]] const ssize_t written = ::write(fd, &report, sizeof report);
}

bool LooksLikeAddress(const std::string &program)
{
    // "scheme:" with a scheme of letters, digits, '+', '-' or '.', starting with a letter.
    const size_t colon = program.find(':');
    // Fewer than two characters before the colon do not count, so "C:notes" is no address; a slash
    // before the colon marks a path, as in "./a:b".
    if (colon == std::string::npos || colon < 2 || program.find('/') < colon)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = program[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

LaunchOutcome OpenWithDefaultProgram(const std::string &target, const std::string &folder)
{
    // Without xdg-open on the search path, nothing can open the target.
    const std::string opener = SearchPath("xdg-open", SearchPathVariable(), true);
    if (opener.empty())
        return {LaunchCode::NoAssociation, 0};
    // xdg-open runs from its full path, with "xdg-open" as its argv[0].
    return StartDetached(opener, {"xdg-open", target}, folder);
}

} // namespace

int LaunchCodeForErrno(int error)
{
    switch (error) {
    case ENOENT:
        return LaunchCode::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return LaunchCode::PathNotFound;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return LaunchCode::AccessDenied;
    case ENOMEM:
    case E2BIG:
        return LaunchCode::OutOfMemory;
    case ENOEXEC:
    case ELIBBAD:
    case EISDIR:
        return LaunchCode::BadFormat;
    case EAGAIN:
    case EMFILE:
    case ENFILE:
        return LaunchCode::OutOfResources;
    default:
        // Still a failure the user is told about.
        return LaunchCode::FileNotFound;
    }
}

LaunchOutcome StartDetachedOnPath(const std::vector<std::string> &arguments)
{
    // An empty list or empty program name starts nothing.
    if (arguments.empty() || arguments.front().empty())
        return {LaunchCode::FileNotFound, 0};
    const std::string &program = arguments.front();
    if (program.find('/') != std::string::npos)
        return StartDetached(program, arguments, {});
    const std::string path = SearchPath(program, SearchPathVariable(), true);
    if (path.empty())
        return {LaunchCode::FileNotFound, 0};
    return StartDetached(path, arguments, {});
}

LaunchOutcome StartDetached(
    const std::string &path, const std::vector<std::string> &arguments, const std::string &folder)
{
    // The pointers point into `arguments`, which stays alive for the whole call.
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2];
    // With close-on-exec, a successful exec closes the program's copy of the write end, so the
    // parent's read hits end of file; a failed exec writes a report first.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {LaunchCode::OutOfResources, 0};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return {LaunchCode::OutOfResources, 0};
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        // The second fork lets the middle process exit at once, so the parent's waitpid returns
        // promptly.
        const pid_t grandchild = ::fork();
        if (grandchild < 0) {
            Report(pipeFds[1], ChildReport::ForkFailed, errno);
            ::_exit(1);
        }
        if (grandchild == 0) {
            // A session of its own, so that signals meant for Tavrik's terminal pass it by.
            ::setsid();
            // The signal mask and an ignored SIGPIPE would survive exec, so the program gets an
            // empty mask and the default SIGPIPE.
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            (void)::signal(SIGPIPE, SIG_DFL);
            // A folder that has gone away is reported rather than starting the program elsewhere.
            if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
                Report(pipeFds[1], ChildReport::FolderFailed, errno);
                ::_exit(127);
            }
            ::execve(path.c_str(), argv.data(), environ);
            // execve returns only on failure.
            Report(pipeFds[1], ChildReport::ExecFailed, errno);
            ::_exit(127);
        }
        // The middle process reports the program's process id, then exits without touching the
        // program.
        Report(pipeFds[1], ChildReport::Started, grandchild);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int status = 0;
    // Waits only for the middle process, retrying when a signal interrupts.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }

    // Stays OutOfResources when no whole report arrives, for example when the middle process wrote
    // nothing.
    LaunchOutcome outcome{LaunchCode::OutOfResources, 0};
    ChildReport report{};
    // The read ends only at end of file or on a failure report, that is, only once the program has
    // either executed or failed to.
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], &report, sizeof report);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file (got == 0) or a short read ends the loop and leaves the last outcome
        // standing.
        if (got != static_cast<ssize_t>(sizeof report))
            break;
        switch (report.kind) {
        case ChildReport::Started:
            outcome = {LaunchCode::Success, report.value};
            break;
        case ChildReport::ExecFailed:
            outcome = {LaunchCodeForErrno(report.value), 0};
            break;
        case ChildReport::FolderFailed:
            outcome = {LaunchCode::PathNotFound, 0};
            break;
        default:
            outcome = {LaunchCode::OutOfResources, 0};
            break;
        }
        // After Started the loop reads on, since an ExecFailed from the program may still follow
        // and would replace success.
        if (report.kind != ChildReport::Started)
            break;
    }
    ::close(pipeFds[0]);
    return outcome;
}

LaunchOutcome DesktopLauncher::launch(
    const std::string &program, const std::string &parameters, const std::string &folder, int /*show*/)
{
    if (program.empty())
        return {LaunchCode::FileNotFound, 0};
    struct stat info { };
    // A folder, when given, must exist and be a directory.
    if (!folder.empty() && (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
        return {LaunchCode::PathNotFound, 0};
    if (LooksLikeAddress(program))
        return OpenWithDefaultProgram(program, folder);

    std::string path = program;
    // A bare name is searched on PATH first; failing that, it may be a document in the current
    // folder.
    if (program.find('/') == std::string::npos) {
        path = SearchPath(program, SearchPathVariable(), true);
        if (path.empty()) {
            // Not a program on the search path: perhaps a document in the current folder.
            if (::stat(program.c_str(), &info) != 0)
                return {LaunchCode::FileNotFound, 0};
            path = program;
        }
    }
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            const size_t slash = path.rfind('/');
            // For "/no/dir/prog" with "/no/dir" missing, the answer is PathNotFound; "/tmp/none"
            // in an existing "/tmp" is FileNotFound; slash == 0 gives "/".
            const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
            struct stat parentInfo { };
            if (slash != std::string::npos && ::stat(parent.c_str(), &parentInfo) != 0)
                return {LaunchCode::PathNotFound, 0};
        }
        return {LaunchCodeForErrno(error), 0};
    }
    // Made absolute before the child enters `folder`; on failure `absolute` yields an empty path,
    // which execve then rejects.
    if (path.front() != '/') {
        // The program starts in `folder`, where a relative name would mean another file.
        std::error_code error;
        path = std::filesystem::absolute(path, error).string();
    }
    // Folders, special files and files this process may not execute are opened with their default
    // program instead.
    if (S_ISDIR(info.st_mode) || !S_ISREG(info.st_mode) || ::access(path.c_str(), X_OK) != 0)
        return OpenWithDefaultProgram(path, folder);

    // argv[0] is the program as the caller named it, not the resolved path.
    std::vector<std::string> arguments{program};
    for (std::string &word : SplitCommandLine(parameters))
        arguments.push_back(std::move(word));
    return StartDetached(path, arguments, folder);
}

LaunchOutcome DesktopLauncher::openWithDefaultProgram(const std::string &file, const std::string &mimeType)
{
    // The environment and the list files are read again on every call.
    const std::optional<DefaultApplication> application =
        FindDefaultApplication(MimeAppsFoldersFromEnvironment(), mimeType);
    if (!application)
        return {LaunchCode::NoAssociation, 0};
    const auto arguments = ExecArguments(application->exec, file);
    if (!arguments)
        return {LaunchCode::NoAssociation, 0};
    // The entry's program may be a bare name, so it is searched on PATH.
    return StartDetachedOnPath(*arguments);
}

} // namespace tavrik::platform::posix
