// When a task runs: once, daily, or weekly on chosen days, at a time of day; written as
// a systemd calendar expression ("OnCalendar=").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::schedule {

struct TaskSchedule {
    enum class Repeat { Once, Daily, Weekly };
    Repeat repeat = Repeat::Daily;
    // The day of a task that runs once.
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 9;
    int minute = 0;
    // Monday first; used by weekly tasks.
    std::array<bool, 7> weekdays{};

    bool operator==(const TaskSchedule &) const = default;
};

inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// "2026-12-24 18:30:00", "*-*-* 09:00:00" or "Mon,Fri *-*-* 09:00:00". Nothing for a
// schedule that is not valid (no day of a weekly task, a time or date out of range).
std::optional<std::string> OnCalendarText(const TaskSchedule &schedule);

// A local date and time of day, to the minute.
struct LocalMinute {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// Whether a task that runs once was due at or before the minute `now`: systemd would
// never start it. Daily and weekly tasks always come round again.
[[nodiscard]] bool HasPassed(const TaskSchedule &schedule, const LocalMinute &now);

// The schedule back from a text that OnCalendarText wrote; nothing for any other text.
std::optional<TaskSchedule> ScheduleFromOnCalendar(std::string_view text);

} // namespace tavrik::schedule
