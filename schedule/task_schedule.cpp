/*
 * Turns a TaskSchedule into calendar expression text and back, and tells whether a one-off task's
 * minute has gone by. OnCalendarText first checks the time and then formats one of three shapes by
 * repeat kind: a dated line, a daily line or a weekday list. ScheduleFromOnCalendar chooses the
 * kind from how the text begins and parses it with TakeNumber and TakeText. These two helpers
 * consume from a string_view held by reference, so each step starts where the one before stopped.
 * TakeTime requires the seconds to be ":00" and nothing after them, so only minute-resolution
 * texts of these three shapes are read back.
 */
#include "task_schedule.h"

#include <charconv>
#include <cstdio>
#include <tuple>

namespace tavrik::schedule {

namespace {

bool IsLeapYear(int year)
{
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, because at() throws for any other index. For example, February
    // gives 28 in 2023 and 29 in 2024.
    return month == 2 && IsLeapYear(year) ? 29 : kDays.at(static_cast<size_t>(month - 1));
}

bool ValidTime(const TaskSchedule &s)
{
    return s.hour >= 0 && s.hour < 24 && s.minute >= 0 && s.minute < 60;
}

bool ValidDate(const TaskSchedule &s)
{
    // The month bounds are tested before DaysInMonth, and && stops at the first false, so
    // DaysInMonth never sees a month outside 1 to 12.
    return s.year >= 1970 && s.year <= 9999 && s.month >= 1 && s.month <= 12 && s.day >= 1 &&
        s.day <= DaysInMonth(s.year, s.month);
}

// Reads a number of exactly `digits` digits at the front of `text`.
std::optional<int> TakeNumber(std::string_view &text, size_t digits)
{
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    // from_chars only looks at the first `digits` characters, and the end check rejects a partial
    // read. For example, "1a" with two digits stops after "1" and fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    if (error != std::errc() || end != text.data() + digits)
        return std::nullopt;
    // The text is consumed only on success; after a failure it is left as it was.
    text.remove_prefix(digits);
    return value;
}

bool TakeText(std::string_view &text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

// "HH:MM:00" to the end of the text.
bool TakeTime(std::string_view text, TaskSchedule &s)
{
    // For example, "09:30:00" gives hour 9 and minute 30.
    const std::optional<int> hour = TakeNumber(text, 2);
    if (!hour || !TakeText(text, ":"))
        return false;
    const std::optional<int> minute = TakeNumber(text, 2);
    // The seconds must be literally "00" and the text must end there.
    if (!minute || !TakeText(text, ":00") || !text.empty())
        return false;
    s.hour = *hour;
    s.minute = *minute;
    // The fields are written before the range check, so on false `s` may hold out-of-range values;
    // every caller then discards it.
    return ValidTime(s);
}

} // namespace

std::optional<std::string> OnCalendarText(const TaskSchedule &s)
{
    if (!ValidTime(s))
        return std::nullopt;
    // A valid time is 8 characters plus the terminator, well inside 16.
    char time[16];
    (void)std::snprintf(time, sizeof time, "%02d:%02d:00", s.hour, s.minute);
    switch (s.repeat) {
    case TaskSchedule::Repeat::Once: {
        if (!ValidDate(s))
            return std::nullopt;
        char date[16];
        (void)std::snprintf(date, sizeof date, "%04d-%02d-%02d ", s.year, s.month, s.day);
        return std::string(date) + time;
    }
    case TaskSchedule::Repeat::Daily:
        return std::string("*-*-* ") + time;
    case TaskSchedule::Repeat::Weekly: {
        std::string days;
        // The days are emitted Monday first. For example, Mon and Fri set gives "Mon,Fri *-*-*
        // 09:00:00".
        for (size_t day = 0; day < s.weekdays.size(); ++day) {
            if (s.weekdays[day])
                days += (days.empty() ? "" : ",") + std::string(kWeekdayNames[day]);
        }
        if (days.empty())
            return std::nullopt;
        return days + " *-*-* " + time;
    }
    }
    // Reached only for a repeat value outside the three enumerators.
    return std::nullopt;
}

bool HasPassed(const TaskSchedule &schedule, const LocalMinute &now)
{
    if (schedule.repeat != TaskSchedule::Repeat::Once)
        return false;
    // The tuples compare field by field from the year down, and an equal minute counts as passed.
    // For example, 2026-12-24 18:30 against a now of 18:30 gives true.
    return std::tie(schedule.year, schedule.month, schedule.day, schedule.hour, schedule.minute) <=
        std::tie(now.year, now.month, now.day, now.hour, now.minute);
}

std::optional<TaskSchedule> ScheduleFromOnCalendar(std::string_view text)
{
    TaskSchedule s;
    // Only a daily text begins with "*-*-* ".
    if (TakeText(text, "*-*-* ")) {
        s.repeat = TaskSchedule::Repeat::Daily;
        return TakeTime(text, s) ? std::optional(s) : std::nullopt;
    }
    // A leading digit means a dated text. All five parts are read first and then checked together.
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        s.repeat = TaskSchedule::Repeat::Once;
        const std::optional<int> year = TakeNumber(text, 4);
        const bool dash1 = TakeText(text, "-");
        const std::optional<int> month = TakeNumber(text, 2);
        const bool dash2 = TakeText(text, "-");
        const std::optional<int> day = TakeNumber(text, 2);
        if (!year || !dash1 || !month || !dash2 || !day || !TakeText(text, " "))
            return std::nullopt;
        s.year = *year;
        s.month = *month;
        s.day = *day;
        // The date is checked before the time, which rejects texts such as "2023-02-29 …".
        return ValidDate(s) && TakeTime(text, s) ? std::optional(s) : std::nullopt;
    }
    // Any other text is taken as a weekday list, a space, then "*-*-* " and the time.
    s.repeat = TaskSchedule::Repeat::Weekly;
    const size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    std::string_view days = text.substr(0, space);
    text.remove_prefix(space + 1);
    // Each comma-separated name must be one of kWeekdayNames. An empty name between two commas
    // fails the lookup, and a repeated name sets the same flag again.
    while (!days.empty()) {
        const size_t comma = days.find(',');
        const std::string_view name = days.substr(0, comma);
        size_t index = 0;
        while (index < kWeekdayNames.size() && kWeekdayNames[index] != name)
            ++index;
        if (index == kWeekdayNames.size())
            return std::nullopt;
        s.weekdays[index] = true;
        // After the last name, `comma` is npos and `days` becomes empty, which ends the loop.
        days = comma == std::string_view::npos ? std::string_view() : days.substr(comma + 1);
    }
    // The rest after the first space must be "*-*-* " and then the time.
    if (!TakeText(text, "*-*-* "))
        return std::nullopt;
    return TakeTime(text, s) ? std::optional(s) : std::nullopt;
}

} // namespace tavrik::schedule
