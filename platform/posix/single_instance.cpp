#include "single_instance.h"

#include "platform/posix/desktop_entry.h"
#include "platform/posix/file_io.h"
#include "platform/posix/xdg_folders.h"
#include "platform/translation.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

// The folder when it is private to this user (made so when missing), else empty.
std::string PrivateOrEmpty(const std::string &folder)
{
    return IsPrivateFolder(folder) ? folder : std::string();
}

} // namespace

std::string DefaultRuntimeFolder()
{
    std::string folder;
    if (const std::optional<std::filesystem::path> runtime = XdgRuntimeDir())
        folder = PrivateOrEmpty((*runtime / "tavrik").string());
    else
        folder = PrivateOrEmpty("/tmp/tavrik-" + std::to_string(::geteuid()));
    if (!folder.empty())
        return folder;
    // Someone else's folder (or one open to others) is never used: the lock and the
    // hand-over then live in the user's cache home instead.
    const std::filesystem::path cache = XdgCacheHome();
    std::error_code error;
    std::filesystem::create_directories(cache, error);
    return PrivateOrEmpty((cache / "tavrik").string());
}

std::string HandOverFileText(const std::string &fileName)
{
    return "[Tavrik]\nFileName=" + EscapeDesktopValue(fileName) + "\n";
}

std::string FileNameFromHandOverText(const std::string &text)
{
    return UnescapeDesktopValue(KeyFileValue(text, "Tavrik", "FileName").value_or(std::string()));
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

InstanceState SingleInstance::check()
{
    if (m_lock >= 0)
        return InstanceState::First;
    if (m_folder.empty()) {
        m_problem = Translate("platform",
            "no folder private to this user could be made for the lock (the runtime folder, /tmp/tavrik-<user id> "
            "and the cache folder were tried)");
        return InstanceState::Unusable;
    }
    const std::string lockPath = pathOf(kRunningName);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_problem = lockPath + ": " + std::strerror(errno);
        return InstanceState::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return InstanceState::AnotherRuns;
        m_problem = lockPath + ": " + std::strerror(error);
        return InstanceState::Unusable;
    }
    m_lock = fd;
    // A flag or file left by an instance that died is not a request for this one.
    ::unlink(pathOf(kRefreshName).c_str());
    ::unlink(handOverFilePath().c_str());
    return InstanceState::First;
}

bool SingleInstance::handOver(const std::string &fileName)
{
    if (m_folder.empty())
        return false;
    if (!fileName.empty() &&
        !WriteFileAtomically(handOverFilePath(), HandOverFileText(fileName), LinkPolicy::DoNotFollow))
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
    std::string name = FileNameFromHandOverText(ReadFileOrEmpty(path, LinkPolicy::DoNotFollow));
    ::unlink(path.c_str());
    return name;
}

} // namespace tavrik::platform::posix
