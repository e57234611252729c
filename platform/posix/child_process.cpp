#include "child_process.h"
#include "ending_signals.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tavrik::platform::posix {

namespace {

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;
    posix_spawn_file_actions_t *get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions{};
};

void ReadAll(int fd, std::string &text)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        text.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace

std::optional<int> RunProgram(const std::vector<std::string> &arguments, std::string *output)
{
    if (arguments.empty())
        return std::nullopt;
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (output != nullptr && pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (output != nullptr)
        posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDOUT_FILENO);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (output != nullptr) {
        close(pipeEnds[1]);
        if (spawned == 0)
            ReadAll(pipeEnds[0], *output);
        close(pipeEnds[0]);
    }
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace tavrik::platform::posix

namespace tavrik::platform::posix {

namespace {

// The signals that ask a program to end; a waiting parent passes them on to its child.
sigset_t EndingSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndingSignals)
        sigaddset(&set, signal);
    return set;
}

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&m_attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&m_attributes); }
    SpawnAttributes(const SpawnAttributes &) = delete;
    SpawnAttributes &operator=(const SpawnAttributes &) = delete;
    posix_spawnattr_t *get() { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes{};
};

// Blocks signals for the life of the object, then restores the previous mask.
class BlockedSignals {
public:
    explicit BlockedSignals(const sigset_t &set) { pthread_sigmask(SIG_BLOCK, &set, &m_previous); }
    ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    BlockedSignals(const BlockedSignals &) = delete;
    BlockedSignals &operator=(const BlockedSignals &) = delete;
    [[nodiscard]] const sigset_t &previous() const { return m_previous; }

private:
    sigset_t m_previous{};
};

// Waits for `child`; an ending signal that arrives meanwhile (held pending by the caller's
// mask) is sent on to the child, and the first one is noted in `run`.
void WaitPassingSignalsOn(pid_t child, const sigset_t &ending, ProgramRun &run)
{
    sigset_t waitFor = ending;
    sigaddset(&waitFor, SIGCHLD);
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            if (WIFEXITED(status))
                run.exitCode = WEXITSTATUS(status);
            return;
        }
        if (ended < 0 && errno != EINTR)
            return;
        // SIGCHLD is blocked too, so a child that ends between waitpid and here still
        // wakes the wait below; the timeout covers a SIGCHLD someone else consumed.
        const timespec interval{0, 200L * 1000 * 1000};
        const int signal = sigtimedwait(&waitFor, nullptr, &interval);
        if (signal > 0 && signal != SIGCHLD) {
            kill(child, signal);
            if (run.endingSignal == 0)
                run.endingSignal = signal;
        }
    }
}

} // namespace

void BlockEndingSignals()
{
    const sigset_t ending = EndingSignalSet();
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
}

ProgramRun RunProgramInFolder(const std::vector<std::string> &arguments, const std::string &folder)
{
    if (arguments.empty())
        return {EINVAL, std::nullopt};
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    SpawnActions actions;
    posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str());

    const sigset_t ending = EndingSignalSet();
    sigset_t blocked = ending;
    sigaddset(&blocked, SIGCHLD);
    const BlockedSignals block(blocked);
    // The child starts with the mask this program had, less the ending signals (which
    // BlockEndingSignals may have blocked here), and with them at their default action.
    sigset_t childMask = block.previous();
    for (const int signal : kEndingSignals)
        sigdelset(&childMask, signal);
    SpawnAttributes attributes;
    posix_spawnattr_setsigmask(attributes.get(), &childMask);
    posix_spawnattr_setsigdefault(attributes.get(), &ending);
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], actions.get(), attributes.get(), argv.data(), environ);
    if (spawned != 0)
        return {spawned, std::nullopt};
    ProgramRun run;
    WaitPassingSignalsOn(child, ending, run);
    return run;
}

} // namespace tavrik::platform::posix
