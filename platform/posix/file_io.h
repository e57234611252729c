// Small POSIX file helpers shared by the macro file reader and writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrik::platform::posix {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

// Writes all of `data`, retrying after interruptions; false on an error.
[[nodiscard]] bool WriteAll(int fd, const char *data, size_t size);

// Reads the rest of a regular file into `text`; false on a read error or a directory.
[[nodiscard]] bool ReadWholeFile(int fd, std::string &text);

// Whether `fd` is open on a regular file.
[[nodiscard]] bool IsRegularFile(int fd);

enum class ReadStatus { Read, NotRegular, TooLarge, Failed };

// Reads a regular file of at most `limit` bytes into `text`. A file that is not regular
// (a folder, a FIFO, a device) or that is or grows larger than `limit` is refused before
// more than `limit` bytes are held; Failed leaves the reason in errno.
[[nodiscard]] ReadStatus ReadRegularFile(int fd, uint64_t limit, std::string &text);

// Where written bytes go.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view bytes) = 0;
};

// Writes a file under a temporary name in the target's folder and puts it in place in
// one rename, so readers see either the old file or the whole new one. Output is
// buffered; nothing reaches the target until commit() succeeds.
class AtomicFile final : public ByteSink {
public:
    AtomicFile() = default;
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    [[nodiscard]] bool open(const std::string &path);
    void write(std::string_view bytes) override;
    // Flushes, syncs and renames over the target; false leaves the target untouched.
    [[nodiscard]] bool commit();

private:
    bool flush();
    void discard();

    int m_fd = -1;
    bool m_failed = false;
    std::string m_target;
    std::string m_temporary;
    std::string m_buffer;
};

} // namespace tavrik::platform::posix
