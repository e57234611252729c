// Small POSIX file helpers: reading whole files and the one way every file is written.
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

// What a read or a save does when the path it is given is a symbolic link.
enum class LinkPolicy {
    Follow, // read or replace the file the link points at (the user's own files)
    DoNotFollow, // refuse to read through it; a save replaces the link itself (private files)
};
// The whole file at `path`; empty when it cannot be read.
[[nodiscard]] std::string ReadFileOrEmpty(const std::string &path, LinkPolicy links);

// Where written bytes go.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view bytes) = 0;
};

// Writes a file under a temporary name in the target's folder and puts it in place in
// one rename, so readers see either the old file or the whole new one, even when the
// process is killed half-way. Output is buffered; nothing reaches the target until
// commit() succeeds. The temporary file is ".<name>.XXXXXX", locked while it is being
// written; after a successful commit the unlocked ones of that pattern, left behind by
// saves that were killed, are removed.
class AtomicFile final : public ByteSink {
public:
    AtomicFile() = default;
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    [[nodiscard]] bool open(const std::string &path, LinkPolicy links = LinkPolicy::Follow);
    void write(std::string_view bytes) override;
    // Flushes, syncs and renames over the target; false leaves the target untouched.
    [[nodiscard]] bool commit();
    // The system's error number of the first step that failed (ENOSPC on a full disk), or 0.
    [[nodiscard]] int error() const { return m_error; }

private:
    bool flush();
    void discard();
    // Notes errno as the failure's reason, unless an earlier step already failed.
    void noteError();

    int m_fd = -1;
    bool m_failed = false;
    int m_error = 0;
    std::string m_target;
    std::string m_temporary;
    std::string m_buffer;
};

// Replaces the file at `path` with `text` through an AtomicFile; false when it could not.
[[nodiscard]] bool WriteFileAtomically(
    const std::string &path, std::string_view text, LinkPolicy links = LinkPolicy::Follow);

// Removes the temporary files of killed saves of `target` (see AtomicFile): those in its
// folder named ".<name>.XXXXXX", owned by this user and locked by no running save.
void RemoveStaleTemporaryFiles(const std::string &target);

} // namespace tavrik::platform::posix
