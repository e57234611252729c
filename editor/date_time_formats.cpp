/*
 * Holds the table of named date and time formats that macros offer and turns one of them into text
 * for a given broken-down time. A name is looked up without regard to case and mapped to a
 * put_time pattern. That pattern is written in the classic locale, with "DDst" adding an ordinal
 * suffix. DateTimeEvents hands the resulting text to ParseMacroText, so a date can be typed as
 * macro events.
 */
#include "date_time_formats.h"

#include "macro_text_reader.h"
#include "platform/ascii_case.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

namespace tavrik::editor {

namespace {

// Each row pairs the name a macro uses with the put_time pattern that writes it. "DDst" writes
// only the day; DateTimeText adds its suffix.
constexpr std::array<DateTimeFormat, kDateTimeFormatCount> kFormats = {{
    {"MM/DD/YY", "%m/%d/%y"},
    {"MM-DD-YY", "%m-%d-%y"},
    {"MM.DD.YY", "%m.%d.%y"},
    {"MM/DD/YYYY", "%m/%d/%Y"},
    {"MM-DD-YYYY", "%m-%d-%Y"},
    {"MM.DD.YYYY", "%m.%d.%Y"},
    {"DD/MM/YY", "%d/%m/%y"},
    {"DD-MM-YY", "%d-%m-%y"},
    {"DD.MM.YY", "%d.%m.%y"},
    {"DD/MM/YYYY", "%d/%m/%Y"},
    {"DD-MM-YYYY", "%d-%m-%Y"},
    {"DD.MM.YYYY", "%d.%m.%Y"},
    {"YY/MM/DD", "%y/%m/%d"},
    {"YY-MM-DD", "%y-%m-%d"},
    {"YY.MM.DD", "%y.%m.%d"},
    {"YYYY/MM/DD", "%Y/%m/%d"},
    {"YYYY-MM-DD", "%Y-%m-%d"},
    {"YYYY.MM.DD", "%Y.%m.%d"},
    {"MMM YYYY", "%b %Y"},
    {"DD MMM YY", "%d %b %y"},
    {"DD MMM YYYY", "%d %b %Y"},
    {"DD Mmmmm YY", "%d %B %y"},
    {"DD Mmmmm YYYY", "%d %B %Y"},
    {"Mmm DD YY", "%b %d %y"},
    {"Mmm DD, YY", "%b %d, %y"},
    {"Mmm DD YYYY", "%b %d %Y"},
    {"Mmm DD, YYYY", "%b %d, %Y"},
    {"Mmmmm DD YY", "%B %d %y"},
    {"Mmmmm DD, YY", "%B %d, %y"},
    {"Mmmmm DD YYYY", "%B %d %Y"},
    {"Mmmmm DD, YYYY", "%B %d, %Y"},
    {"MMDDYY", "%m%d%y"},
    {"MMDDYYYY", "%m%d%Y"},
    {"DDMMYY", "%d%m%y"},
    {"DDMMYYYY", "%d%m%Y"},
    {"YYMMDD", "%y%m%d"},
    {"YYYYMMDD", "%Y%m%d"},
    {"hh:mm", "%H:%M"},
    {"hh.mm", "%H.%M"},
    {"hh,mm", "%H,%M"},
    {"hh:mm:ss", "%H:%M:%S"},
    {"hh.mm.ss", "%H.%M.%S"},
    {"hh,mm,ss", "%H,%M,%S"},
    {"hh:mm AM", "%I:%M %p"},
    {"hh.mm AM", "%I.%M %p"},
    {"hh,mm AM", "%I,%M %p"},
    {"hh:mm:ss AM", "%I:%M:%S %p"},
    {"hh.mm.ss AM", "%I.%M.%S %p"},
    {"hh,mm,ss AM", "%I,%M,%S %p"},
    {"hhmm", "%H%M"},
    {"hhmmss", "%H%M%S"},
    {"Mmmmm", "%B"},
    {"DDst", "%d"},
    {"WDAY", "%A"},
    {"day", "%a"},
}};

// The room the text has, as the buffer it was always written into (with its NUL).
constexpr size_t kMaxTextLength = 127;

std::string_view OrdinalSuffix(std::string_view text)
{
    // The suffix follows the last digit of the day: "03" gives "rd" and "24" gives "th". An empty
    // text gives "th".
    switch (text.empty() ? '\0' : text.back()) {
    case '1':
        return "st";
    case '2':
        return "nd";
    case '3':
        return "rd";
    default:
        return "th";
    }
}

} // namespace

const std::array<DateTimeFormat, kDateTimeFormatCount> &DateTimeFormats()
{
    return kFormats;
}

std::string_view FindDateTimeFormat(std::string_view name)
{
    // A name such as "mm/dd/yy" finds the first row; a name not in the table gives an empty
    // format.
    const auto *found = std::find_if(kFormats.begin(), kFormats.end(),
        [name](const DateTimeFormat &row) { return platform::EqualsIgnoringCase(row.name, name); });
    return found == kFormats.end() ? std::string_view() : found->format;
}

std::string DateTimeText(const std::tm &time, std::string_view name, std::string_view format)
{
    // The classic locale keeps the names English whatever locale the process runs in.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    // An empty format writes nothing, so an unknown name yields empty text.
    stream << std::put_time(&time, std::string(format).c_str());
    std::string text = stream.str();
    // Text longer than 127 characters is dropped whole rather than cut short.
    if (text.size() > kMaxTextLength)
        return {};
    if (name == "DDst")
        text += OrdinalSuffix(text);
    return text;
}

std::string DateTimeText(const std::tm &time, std::string_view name)
{
    return DateTimeText(time, name, FindDateTimeFormat(name));
}

bool DateTimeEvents(
    const platform::KeyNames &keys, const std::tm &time, std::string_view name, macros::EventList &events)
{
    // The result is ParseMacroText's verdict on the text; an unknown name hands it an empty text.
    return ParseMacroText(keys, DateTimeText(time, name), events);
}

std::tm LocalTime(std::time_t moment)
{
    std::tm local{};
    // If localtime_r fails, the caller gets an all-zero tm.
    if (localtime_r(&moment, &local) == nullptr)
        return std::tm{};
    return local;
}

} // namespace tavrik::editor
