/*
 * Writes the activity log as a file. append() formats a stamped line with secrets removed and
 * makes the folder. When the line would pass the size bound, it first moves the file to ".1", then
 * opens, writes and closes the file. note() keeps only the first failure in m_problem, and
 * detail() goes through note() only when verbose. Each failure is returned as a translated reason
 * rather than thrown.
 */
#include "file_activity_log.h"

#include "platform/posix/xdg_folders.h"
#include "platform/translation.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tavrik::platform::posix {

namespace fs = std::filesystem;

namespace {

// `what` holds the file as %1 and the system's reason as %2.
std::string SystemReason(const char *what, const fs::path &path, int error)
{
    return FillIn(Translate("platform", what), {path.string(), std::strerror(error)});
}

} // namespace

fs::path DefaultActivityLogPath()
{
    return XdgStateHome() / "tavrik" / "tavrik.log";
}

FileActivityLog::FileActivityLog(LogFileOptions options) : m_options(std::move(options))
{
    // Tests supply a fixed clock; without one, each entry reads the current time.
    if (!m_options.clock)
        m_options.clock = [] { return std::time(nullptr); };
}

void FileActivityLog::note(std::string_view text)
{
    std::string reason = append(text);
    // Only the first reason is kept, so later failures do not hide what made the log start losing
    // entries.
    if (!reason.empty() && m_problem.empty())
        m_problem = std::move(reason);
}

void FileActivityLog::detail(std::string_view text)
{
    if (m_options.verbose)
        note(text);
}

std::string FileActivityLog::entry(std::string_view text) const
{
    const std::time_t now = m_options.clock();
    std::tm local{};
    (void)::localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    // The stamp takes 19 characters, which fit in 32 with the terminator; strftime returns the
    // length without the terminator.
    const size_t length = std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(stamp.data(), length) + " [" + std::to_string(::getpid()) + "] " + WithoutSecrets(text) + "\n";
}

std::string FileActivityLog::rotateFor(std::uintmax_t entryBytes) const
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(m_options.file, error);
    // Nothing is moved when the size cannot be read, for example before the file exists, or when
    // the file is empty. So an entry longer than the whole bound is still written to an empty
    // file. With a bound of 200, a 150-byte file and a 60-byte entry, 210 > 200 moves the file
    // aside.
    if (error || size == 0 || size + entryBytes <= m_options.maxBytes)
        return {};
    fs::path kept = m_options.file;
    kept += ".1";
    // rename() replaces an existing ".1" file, so only one older file is ever kept.
    fs::rename(m_options.file, kept, error);
    return error ? FillIn(Translate("platform", "cannot move %1 aside: %2"), {m_options.file.string(), error.message()})
                 : std::string();
}

std::string FileActivityLog::append(std::string_view text)
{
    const std::string line = entry(text);
    std::error_code error;
    // Succeeds when the folder already exists, and fails when a file stands where a folder of the
    // path should be.
    fs::create_directories(m_options.file.parent_path(), error);
    if (error)
        return FillIn(Translate("platform", "cannot make the folder %1: %2"),
            {m_options.file.parent_path().string(), error.message()});
    if (std::string reason = rotateFor(line.size()); !reason.empty())
        return reason;
    // Private: the log says which files the user works on.
    const int file = ::open(m_options.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return SystemReason(TAVRIK_TRANSLATABLE("platform", "cannot open %1: %2"), m_options.file, errno);
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t part = ::write(file, line.data() + written, line.size() - written);
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0) {
            // Kept before close(), which may set errno itself.
            const int writeError = errno;
            (void)::close(file);
            return SystemReason(TAVRIK_TRANSLATABLE("platform", "cannot write %1: %2"), m_options.file, writeError);
        }
        written += static_cast<size_t>(part);
    }
    // close() can report a write error that was held back, so its failure counts as a failed
    // write.
    if (::close(file) != 0)
        return SystemReason(TAVRIK_TRANSLATABLE("platform", "cannot write %1: %2"), m_options.file, errno);
    return {};
}

} // namespace tavrik::platform::posix
