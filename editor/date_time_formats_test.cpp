/*
 * Checks the named date and time formats against fixed moments built in UTC. `At` turns a calendar
 * date into a full `std::tm` by going through `timegm` and `gmtime_r`, so every test gets a
 * weekday and day of the year whatever the machine's zone. The tests cover the text of every row
 * in table order, lookup that ignores case, the ordinal suffix, the 12-hour clock, English names
 * under another locale, the key strokes the macro language reads from the text, `LocalTime` under
 * a UTC zone, and the 127-character limit.
 */
#include "editor/date_time_formats.h"

#include "editor/macro_text_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <set>

namespace tavrik::editor {
namespace {

// A calendar time with its weekday and day of the year filled in, whatever the zone.
std::tm At(int year, int month, int day, int hour, int minute, int second)
{
    // Zero-initialised, so the fields that are not set below, such as `tm_isdst`, start at 0 when
    // `timegm` reads them.
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    // `timegm` reads the fields as UTC, and the round trip through `gmtime_r` fills `tm_wday` and
    // `tm_yday`, which the weekday formats need. For example, 2026-03-04 comes back with the
    // weekday Wednesday.
    const std::time_t moment = timegm(&time);
    std::tm normalised{};
    gmtime_r(&moment, &normalised);
    return normalised;
}

// 15:07:09 on Wednesday 4 March 2026, where month 03, day 04, two-digit year 26 and hour 15 (03 on
// the 12-hour clock) all differ, so a swapped field shows in the text.
const std::tm kFixed = At(2026, 3, 4, 15, 7, 9);

TEST(DateTimeFormats, EveryFormatAtTheFixedTime)
{
    // One expected text for each row, in the order `DateTimeFormats` lists them, so `expected[i]`
    // belongs to `formats[i]`.
    const char *expected[kDateTimeFormatCount] = {"03/04/26", "03-04-26", "03.04.26", "03/04/2026", "03-04-2026",
        "03.04.2026", "04/03/26", "04-03-26", "04.03.26", "04/03/2026", "04-03-2026", "04.03.2026", "26/03/04",
        "26-03-04", "26.03.04", "2026/03/04", "2026-03-04", "2026.03.04", "Mar 2026", "04 Mar 26", "04 Mar 2026",
        "04 March 26", "04 March 2026", "Mar 04 26", "Mar 04, 26", "Mar 04 2026", "Mar 04, 2026", "March 04 26",
        "March 04, 26", "March 04 2026", "March 04, 2026", "030426", "03042026", "040326", "04032026", "260304",
        "20260304", "15:07", "15.07", "15,07", "15:07:09", "15.07.09", "15,07,09", "03:07 PM", "03.07 PM", "03,07 PM",
        "03:07:09 PM", "03.07.09 PM", "03,07,09 PM", "1507", "150709", "March", "04th", "Wednesday", "Wed"};
    const auto &formats = DateTimeFormats();
    std::set<std::string_view> names;
    for (size_t i = 0; i < formats.size(); ++i) {
        EXPECT_EQ(DateTimeText(kFixed, formats[i].name), expected[i]) << formats[i].name;
        // `insert` returns false for a name already seen, so a duplicate name fails here, since
        // `FindDateTimeFormat` could only ever reach its first row.
        EXPECT_TRUE(names.insert(formats[i].name).second) << formats[i].name;
    }
    // The first and last names pin the dialog's order at both ends.
    EXPECT_EQ(formats.front().name, "MM/DD/YY");
    EXPECT_EQ(formats.back().name, "day");
}

TEST(DateTimeFormats, NamesAreFoundIgnoringCase)
{
    EXPECT_EQ(FindDateTimeFormat("YYYYMMDD"), "%Y%m%d");
    EXPECT_EQ(FindDateTimeFormat("yyyymmdd"), "%Y%m%d");
    EXPECT_EQ(FindDateTimeFormat("HH:MM am"), "%I:%M %p");
    EXPECT_EQ(FindDateTimeFormat("Day"), "%a");
    EXPECT_EQ(FindDateTimeFormat("No Such Format"), "");
    EXPECT_EQ(FindDateTimeFormat(""), "");
    // "mmm yyyy" and "MMM YYYY" are one row; "Mmm DD YY" is found before any later row.
    EXPECT_EQ(FindDateTimeFormat("mmm dd yy"), "%b %d %y");
    // An unknown name gives the empty text rather than formatting with an empty format.
    EXPECT_EQ(DateTimeText(kFixed, "No Such Format"), "");
}

TEST(DateTimeFormats, OrdinalSuffixNeedsTheExactNameAndLooksAtTheLastDigit)
{
    const struct {
        int day;
        const char *text;
    } cases[] = {{1, "01st"}, {2, "02nd"}, {3, "03rd"}, {4, "04th"}, {11, "11st"}, {12, "12nd"}, {13, "13rd"},
        {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}};
    // Each case builds its own date at noon. Day 11 gives "11st" because only the last digit, 1,
    // picks the suffix.
    for (const auto &c : cases)
        EXPECT_EQ(DateTimeText(At(2026, 3, c.day, 12, 0, 0), "DDst"), c.text) << c.day;
    // The suffix needs the exact name "DDst"; any other casing still finds the row but gives the
    // plain day, "04".
    EXPECT_EQ(DateTimeText(kFixed, "ddst"), "04");
    EXPECT_EQ(DateTimeText(kFixed, "DDST"), "04");
}

TEST(DateTimeFormats, TwelveHourClockAndYears)
{
    // Under the 12-hour clock, hour 0 shows as 12 AM and hour 12 as 12 PM.
    EXPECT_EQ(DateTimeText(At(2026, 3, 4, 0, 30, 0), "hh:mm AM"), "12:30 AM");
    EXPECT_EQ(DateTimeText(At(2026, 3, 4, 12, 5, 0), "hh:mm AM"), "12:05 PM");
    // A late-December date checks the four-digit year and puts day, month and year in the stated
    // orders.
    EXPECT_EQ(DateTimeText(At(2009, 12, 31, 0, 0, 0), "YYYYMMDD"), "20091231");
    EXPECT_EQ(DateTimeText(At(2009, 12, 31, 0, 0, 0), "DDMMYYYY"), "31122009");
}

TEST(DateTimeFormats, NamesStayEnglishInAnyLocale)
{
    // Copied because the string `setlocale` returns can be overwritten by the next call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char *chosen = nullptr;
    // The first of these locales that the system accepts is used; with none installed, the test is
    // skipped.
    for (const char *locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, locale) != nullptr) {
            chosen = locale;
            break;
        }
    }
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with other month names is installed";
    // Both texts are taken before the locale is restored, and the locale is restored before
    // anything is checked, so later tests run in the saved locale whatever the outcome.
    const std::string month = DateTimeText(kFixed, "DD Mmmmm YYYY");
    const std::string weekday = DateTimeText(kFixed, "WDAY");
    (void)std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(month, "04 March 2026") << chosen;
    EXPECT_EQ(weekday, "Wednesday") << chosen;
}

TEST(DateTimeFormats, TextIsTypedThroughTheMacroLanguage)
{
    macros::EventList events;
    ASSERT_TRUE(DateTimeEvents(testing::Keys(), kFixed, "Mmm DD, YY", events));
    using testing::Join;
    using testing::Press;
    using testing::ShiftedPress;
    EXPECT_EQ(testing::Values(events),
        Join({ShiftedPress('M'), Press('A'), Press('R'), Press(' '), Press('0'), Press('4'), Press(0xBC), Press(' '),
            Press('2'), Press('6')}));
    // An unknown name succeeds with no events, and the events from the call above are gone, so the
    // list is replaced rather than appended to.
    ASSERT_TRUE(DateTimeEvents(testing::Keys(), kFixed, "unknown", events));
    EXPECT_TRUE(events.empty());
}

TEST(DateTimeFormats, LocalTimeOfAMoment)
{
    // The value is copied because `setenv` may invalidate the pointer that `getenv` returned.
    const char *saved = std::getenv("TZ");
    const std::string savedZone = saved != nullptr ? saved : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // A copy, since `timegm` takes a non-const pointer.
    std::tm fixed = kFixed;
    // With TZ set to UTC, the local time of the moment equals `kFixed`, so the texts match the
    // fixed time.
    const std::tm local = LocalTime(timegm(&fixed));
    EXPECT_EQ(DateTimeText(local, "YYYY-MM-DD"), "2026-03-04");
    EXPECT_EQ(DateTimeText(local, "hh:mm:ss"), "15:07:09");
    EXPECT_EQ(DateTimeText(local, "day"), "Wed");
    // Puts TZ back as it was, or removes it, and calls `tzset` so later tests see the saved zone.
    if (saved != nullptr)
        ::setenv("TZ", savedZone.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(DateTimeFormats, TooLongTextIsEmpty)
{
    // The name "x" is in no row, so the given format is used as is: 127 characters pass and 128
    // give the empty text.
    EXPECT_EQ(DateTimeText(kFixed, "x", std::string(127, 'a')), std::string(127, 'a'));
    EXPECT_EQ(DateTimeText(kFixed, "x", std::string(128, 'a')), "");
}

} // namespace
} // namespace tavrik::editor
