#include "file_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavrik::platform::posix {

bool WriteAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

namespace {

constexpr size_t kWriteBufferSize = size_t{1} << 20;

// The file a path names once symbolic links are followed, so that saving through a link
// replaces the file it points at rather than the link.
std::string FollowLinks(const std::string &path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

} // namespace

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadWholeFile(int fd, std::string &text)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    if (S_ISREG(info.st_mode))
        text.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        text.append(chunk, static_cast<size_t>(got));
    }
}

bool IsRegularFile(int fd)
{
    struct stat info { };
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

ReadStatus ReadRegularFile(int fd, uint64_t limit, std::string &text)
{
    text.clear();
    struct stat info { };
    if (::fstat(fd, &info) != 0)
        return ReadStatus::Failed;
    if (!S_ISREG(info.st_mode))
        return ReadStatus::NotRegular;
    if (static_cast<uint64_t>(info.st_size) > limit)
        return ReadStatus::TooLarge;
    text.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return ReadStatus::Failed;
        if (got == 0)
            return ReadStatus::Read;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<uint64_t>(got) > limit) {
            text.clear();
            text.shrink_to_fit();
            return ReadStatus::TooLarge;
        }
        text.append(chunk, static_cast<size_t>(got));
    }
}

std::string ReadFileOrEmpty(const std::string &path, LinkPolicy links)
{
    const int noFollow = links == LinkPolicy::DoNotFollow ? O_NOFOLLOW : 0;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | noFollow));
    std::string text;
    if (fd.get() < 0 || !ReadWholeFile(fd.get(), text))
        return {};
    return text;
}

AtomicFile::~AtomicFile()
{
    discard();
}

namespace {

// Splits a path into its folder ("" or ending in a slash) and its last name.
std::pair<std::string, std::string> FolderAndName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// A temporary file for `target`, created and locked; -1 when none could be made. The
// lock tells a later cleanup that this file belongs to a save still running; a file
// removed by such a cleanup before it was locked is noticed and made again.
int CreateLockedTemporary(const std::string &target, std::string &temporary)
{
    const auto [folder, name] = FolderAndName(target);
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = folder;
        temporary.append(".").append(name).append(".XXXXXX");
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat info { };
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

// The mode of the file being replaced, else what a newly created file gets.
mode_t ModeForTarget(const std::string &target)
{
    struct stat info { };
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself survive a power cut.
void SyncFolder(const std::string &folder)
{
    const FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        (void)::fsync(fd.get());
}

// ".<name>." followed by the six characters that mkostemp puts in.
bool IsTemporaryNameOf(std::string_view candidate, std::string_view name)
{
    constexpr size_t kSuffix = 6;
    if (candidate.size() != name.size() + 2 + kSuffix || candidate[0] != '.' ||
        candidate.substr(1, name.size()) != name || candidate[1 + name.size()] != '.')
        return false;
    for (const char c : candidate.substr(candidate.size() - kSuffix)) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric)
            return false;
    }
    return true;
}

} // namespace

bool AtomicFile::open(const std::string &path, LinkPolicy links)
{
    discard();
    m_error = 0;
    m_target = links == LinkPolicy::Follow ? FollowLinks(path) : path;
    m_fd = CreateLockedTemporary(m_target, m_temporary);
    if (m_fd < 0) {
        noteError();
        m_temporary.clear();
        return false;
    }
    ::fchmod(m_fd, ModeForTarget(m_target));
    m_failed = false;
    m_buffer.reserve(kWriteBufferSize);
    return true;
}

void AtomicFile::write(std::string_view bytes)
{
    if (m_buffer.size() + bytes.size() > kWriteBufferSize && !flush())
        return;
    if (bytes.size() >= kWriteBufferSize) {
        if (!m_failed && !WriteAll(m_fd, bytes.data(), bytes.size())) {
            noteError();
            m_failed = true;
        }
        return;
    }
    m_buffer.append(bytes);
}

bool AtomicFile::flush()
{
    if (m_fd < 0) {
        if (m_error == 0)
            m_error = EBADF;
        m_failed = true;
    }
    if (!m_failed && !m_buffer.empty() && !WriteAll(m_fd, m_buffer.data(), m_buffer.size())) {
        noteError();
        m_failed = true;
    }
    m_buffer.clear();
    return !m_failed;
}

void AtomicFile::noteError()
{
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
}

bool AtomicFile::commit()
{
    if (!flush()) {
        discard();
        return false;
    }
    // rename() replaces the name itself: a link at the target is replaced, not followed.
    if (::fsync(m_fd) != 0 || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        noteError();
        discard();
        return false;
    }
    m_temporary.clear();
    // The data is already synced: closing can no longer lose any of it.
    (void)::close(m_fd);
    m_fd = -1;
    SyncFolder(FolderAndName(m_target).first);
    RemoveStaleTemporaryFiles(m_target);
    return true;
}

void AtomicFile::discard()
{
    // The caller reports the error that made the save fail: cleaning up must not replace it.
    const int failure = errno;
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_buffer.clear();
    errno = failure;
}

bool WriteFileAtomically(const std::string &path, std::string_view text, LinkPolicy links)
{
    AtomicFile file;
    if (!file.open(path, links))
        return false;
    file.write(text);
    return file.commit();
}

void RemoveStaleTemporaryFiles(const std::string &target)
{
    const auto [folder, name] = FolderAndName(target);
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR *entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (!IsTemporaryNameOf(entry->d_name, name))
            continue;
        const FileDescriptor candidate(
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info { };
        struct stat named { };
        // A save that still runs holds its lock; the name must still be the file locked.
        if (candidate.get() < 0 || ::fstat(candidate.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || ::flock(candidate.get(), LOCK_EX | LOCK_NB) != 0 ||
            ::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_ino != info.st_ino ||
            named.st_dev != info.st_dev)
            continue;
        ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace tavrik::platform::posix
