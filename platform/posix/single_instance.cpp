#include "single_instance.h"

#include "platform/posix/file_io.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::platform::posix {

namespace {

constexpr const char *kRunningName = "Tavrik is Running";
constexpr const char *kRefreshName = "Tavrik Refresh File";
constexpr const char *kHandOverName = "~tvxtemp.ini";

// A folder that exists (or is made) with nobody but this user able to enter it.
bool IsPrivateFolder(const std::string &folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info { };
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & 077) == 0;
}

bool WriteWhole(const std::string &path, const std::string &text)
{
    platform::posix::AtomicFile file;
    if (!file.open(path))
        return false;
    file.write(text);
    return file.commit();
}

std::string ReadWhole(const std::string &path)
{
    std::string text;
    const platform::posix::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0 || !platform::posix::ReadWholeFile(file.get(), text))
        return {};
    return text;
}

} // namespace

std::string DefaultRuntimeFolder()
{
    std::string folder;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        folder = std::string(runtime) + "/tavrik";
    else
        folder = "/tmp/tavrik-" + std::to_string(::geteuid());
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string HandOverFileText(const std::string &fileName)
{
    return "[Tavrik]\nFileName=" + fileName + "\n";
}

std::string FileNameFromHandOverText(const std::string &text)
{
    bool inSection = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[')
            inSection = line == "[Tavrik]";
        else if (inSection && line.starts_with("FileName="))
            return line.substr(9);
        start = end + 1;
    }
    return {};
}

SingleInstance::SingleInstance(std::string folder) : m_folder(std::move(folder))
{ }

SingleInstance::~SingleInstance()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

std::string SingleInstance::pathOf(const char *name) const
{
    return m_folder + "/" + name;
}

std::string SingleInstance::handOverFilePath() const
{
    return pathOf(kHandOverName);
}

bool SingleInstance::anotherIsRunning()
{
    if (m_lock >= 0 || m_folder.empty())
        return false;
    const int fd = ::open(pathOf(kRunningName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    m_lock = fd;
    // A flag or file left by an instance that died is not a request for this one.
    ::unlink(pathOf(kRefreshName).c_str());
    ::unlink(handOverFilePath().c_str());
    return false;
}

bool SingleInstance::handOver(const std::string &fileName)
{
    if (m_folder.empty())
        return false;
    if (!fileName.empty() && !WriteWhole(handOverFilePath(), HandOverFileText(fileName)))
        return false;
    // Raising a raised flag leaves it raised: a count of at most one.
    const int fd = ::open(pathOf(kRefreshName).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::optional<std::string> SingleInstance::takeHandOver()
{
    if (m_lock < 0 || ::unlink(pathOf(kRefreshName).c_str()) != 0)
        return std::nullopt;
    const std::string path = handOverFilePath();
    std::string name = FileNameFromHandOverText(ReadWhole(path));
    ::unlink(path.c_str());
    return name;
}

} // namespace tavrik::platform::posix
