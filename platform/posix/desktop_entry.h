// Desktop entry files (the freedesktop.org Desktop Entry format): the ".tvx" handler, the
// logon entry and desktop shortcuts are all such files.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrik::platform::posix {

// One argument of an Exec line, always in double quotes, with the characters that
// stay special inside them (" ` $ \) escaped by a backslash and % doubled.
std::string QuoteExecArgument(std::string_view argument);

// A value as a string value of the file: backslash, newline, tab and carriage return as
// escape sequences, a leading space as \s. An Exec line goes through this after its
// arguments were quoted, so a backslash of the quoting is written twice.
std::string EscapeDesktopValue(std::string_view value);

using DesktopKeys = std::vector<std::pair<std::string, std::string>>;

// "[Desktop Entry]" and one key=value line per key, the values escaped.
std::string DesktopEntryText(const DesktopKeys &keys);

// The unescaped value of `key` in the [Desktop Entry] group of `text`, or empty.
std::string DesktopEntryValue(std::string_view text, std::string_view key);

} // namespace tavrik::platform::posix
