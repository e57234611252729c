// Case rules of names that the program compares "ignoring case": ASCII letters only, so
// the result never depends on the process locale.
#pragma once

#include <algorithm>
#include <string_view>

namespace tavrik::platform {

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

} // namespace tavrik::platform
