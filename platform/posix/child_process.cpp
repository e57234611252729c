#include "child_process.h"

#include <cerrno>
#include <fcntl.h>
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
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (spawned != 0)
        return {spawned, std::nullopt};
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return {0, std::nullopt};
    }
    if (!WIFEXITED(status))
        return {0, std::nullopt};
    return {0, WEXITSTATUS(status)};
}

} // namespace tavrik::platform::posix
