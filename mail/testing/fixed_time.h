/*
 * Supplies one constant local time so tests can compare Date lines byte for byte.
 */
#pragma once

#include <ctime>

namespace tavrik::mail::testing {

// 5 March 2026, 09:04:07 local time.
inline std::tm FixedLocalTime()
{
    std::tm time{};
    // tm_year counts from 1900 and tm_mon from zero.
    time.tm_year = 126;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 9;
    time.tm_min = 4;
    time.tm_sec = 7;
    return time;
}

} // namespace tavrik::mail::testing
