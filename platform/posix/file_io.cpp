#include "file_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(const std::string &path)
{
    discard();
    m_target = FollowLinks(path);
    const size_t slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    m_temporary = folder + "." + name + ".XXXXXX";
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_temporary.clear();
        return false;
    }
    // Keep the mode of the file being replaced, else what a newly created file gets.
    struct stat info { };
    mode_t mode = 0;
    if (::stat(m_target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
    m_failed = false;
    m_buffer.reserve(kWriteBufferSize);
    return true;
}

void AtomicFile::write(std::string_view bytes)
{
    if (m_buffer.size() + bytes.size() > kWriteBufferSize && !flush())
        return;
    if (bytes.size() >= kWriteBufferSize) {
        m_failed = m_failed || !WriteAll(m_fd, bytes.data(), bytes.size());
        return;
    }
    m_buffer.append(bytes);
}

bool AtomicFile::flush()
{
    if (m_fd < 0)
        m_failed = true;
    if (!m_failed && !m_buffer.empty())
        m_failed = !WriteAll(m_fd, m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return !m_failed;
}

bool AtomicFile::commit()
{
    if (!flush() || ::fsync(m_fd) != 0) {
        discard();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
    return true;
}

void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    m_buffer.clear();
}

} // namespace tavrik::platform::posix
