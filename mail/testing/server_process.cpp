/*
 * Runs a test server as a child process and stops it again, and reads or writes whole files for
 * the test servers. start() forks and execs with the output file as stdout and stderr, isRunning()
 * reaps the child once it has ended, and stop() builds on isRunning() to signal and wait. Every
 * call works on the one stored process id, which is -1 whenever no child is tracked.
 */
#include "server_process.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::mail::testing {

bool ServerProcess::start(const std::vector<std::string> &arguments, const std::string &outputFile)
{
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // The parent's descriptor is opened close-on-exec, but the copies that dup2 makes in the child
    // are not, so the program keeps its output after exec.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (output < 0)
        return false;
    // A failed fork leaves -1 here, so start() returns false and later calls see no process.
    m_pid = fork();
    if (m_pid == 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // execv does no PATH search, so arguments[0] must be a full path; _exit(127) ends a child
        // whose exec failed without running the parent's exit handlers.
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output);
    return m_pid > 0;
}

bool ServerProcess::isRunning()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    // A result equal to the pid means the child ended and has now been reaped; clearing the pid
    // keeps later calls from waiting on a reused id. Any other result, 0 while the child lives,
    // counts as running.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

void ServerProcess::stop()
{
    if (!isRunning())
        return;
    kill(m_pid, SIGTERM);
    // WaitFor polls isRunning(), which reaps the child when it ends within 5 s.
    if (!WaitFor([this] { return !isRunning(); }, std::chrono::seconds(5))) {
        kill(m_pid, SIGKILL);
        int status = 0;
        // A blocking wait after SIGKILL reaps the child.
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

std::string ReadWholeFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    // A missing or unreadable file reads as an empty string, which the servers' readiness checks
    // rely on.
    contents << file.rdbuf();
    return contents.str();
}

bool WriteWholeFile(const std::string &path, const std::string &contents)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
    // False when the file could not be opened or written.
    return static_cast<bool>(file);
}

} // namespace tavrik::mail::testing
