// The named date and time formats of the Datetime command. The time is always passed in,
// so the text of a format is a pure function of it.
#pragma once

#include "macros/event_list.h"
#include "platform/key_names.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace tavrik::editor {

struct DateTimeFormat {
    std::string_view name;
    std::string_view format; // strftime notation
};

inline constexpr size_t kDateTimeFormatCount = 55;

// The formats in the order the Date/Time dialog lists them.
const std::array<DateTimeFormat, kDateTimeFormatCount> &DateTimeFormats();

// The format of the first row whose name equals `name` ignoring case; empty when none.
std::string_view FindDateTimeFormat(std::string_view name);

// `time` written with `format` in the "C" locale (English month and day names, AM/PM).
// A result longer than 127 characters gives the empty text. The exact name "DDst" gets
// the ordinal suffix of the last digit: "st", "nd", "rd" or "th".
std::string DateTimeText(const std::tm &time, std::string_view name, std::string_view format);

// The text of the format called `name` (empty for a name that is not in the table).
std::string DateTimeText(const std::tm &time, std::string_view name);

// The key strokes that type the text of the format called `name`, as the macro text
// language reads that text. False when memory ran out.
[[nodiscard]] bool DateTimeEvents(
    const platform::KeyNames &keys, const std::tm &time, std::string_view name, macros::EventList &events);

// The local time of a moment. A time the system cannot convert gives a zeroed time.
std::tm LocalTime(std::time_t moment);

} // namespace tavrik::editor
