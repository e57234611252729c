// The activity log as a file: one line per entry, "YYYY-MM-DD hh:mm:ss [pid] text", in
// local time. The file is kept below a size: an entry that would take it over the bound
// first moves it to the same name with ".1" (replacing the one before), so at most about
// twice the bound is kept. Each entry opens, appends and closes, so that the runtime
// player and the crash report, processes of their own, can write to the same file.
#pragma once

#include "platform/activity_log.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace tavrik::platform::posix {

// The size at which the program's log is moved aside.
inline constexpr std::uintmax_t kActivityLogBytes = std::uintmax_t{1} << 20;

struct LogFileOptions {
    std::filesystem::path file;
    std::uintmax_t maxBytes = kActivityLogBytes;
    bool verbose = false;
    // The time of an entry; the system clock when empty (tests set it).
    std::function<std::time_t()> clock;
};

// $XDG_STATE_HOME/tavrik/tavrik.log, or ~/.local/state/tavrik/tavrik.log.
std::filesystem::path DefaultActivityLogPath();

class FileActivityLog final : public ActivityLog {
public:
    explicit FileActivityLog(LogFileOptions options);

    void note(std::string_view text) override;
    void detail(std::string_view text) override;
    [[nodiscard]] bool verbose() const override { return m_options.verbose; }

    // Appends one entry; the reason when it could not be written, else empty.
    [[nodiscard]] std::string append(std::string_view text);
    // Why the first entry that could not be written was lost; empty while all were written.
    [[nodiscard]] const std::string &problem() const { return m_problem; }
    [[nodiscard]] const std::filesystem::path &file() const { return m_options.file; }

private:
    [[nodiscard]] std::string entry(std::string_view text) const;
    [[nodiscard]] std::string rotateFor(std::uintmax_t entryBytes) const;

    LogFileOptions m_options;
    std::string m_problem;
};

} // namespace tavrik::platform::posix
