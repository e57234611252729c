// Key files: the freedesktop.org Desktop Entry format and the ini-style files that share
// its shape (mimeapps.list, the hand-over file). The ".tvx" handler, the logon entries and
// desktop shortcuts are all desktop entries.
#pragma once

#include <optional>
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
// The value back from EscapeDesktopValue's form (\s, \n, \t, \r and \\ undone).
std::string UnescapeDesktopValue(std::string_view value);

using DesktopKeys = std::vector<std::pair<std::string, std::string>>;

// "[Desktop Entry]" and one key=value line per key, the values escaped.
std::string DesktopEntryText(const DesktopKeys &keys);

// The value of the first `key` in group `group` of a key file's `text`, as it is written
// (no escape sequences undone); blanks around the key and the equals sign do not count.
// Nothing when the group has no such key.
std::optional<std::string> KeyFileValue(std::string_view text, std::string_view group, std::string_view key);

// The unescaped value of `key` in the [Desktop Entry] group of `text`, or empty.
std::string DesktopEntryValue(std::string_view text, std::string_view key);

// Every key of the [Desktop Entry] group of `text` in the file's order, values unescaped:
// DesktopEntryText of the result writes the same entry again.
DesktopKeys DesktopEntryKeys(std::string_view text);

// The argument list of an (unescaped) Exec value that opens `file`: arguments split at
// blanks, double-quoted ones with their backslash escapes undone; %f, %F, %u and %U become
// `file`, %% a percent sign, and the other field codes are dropped. Nothing when the line
// is malformed (an open quote, an unknown field code) or names no program.
std::optional<std::vector<std::string>> ExecArguments(std::string_view exec, const std::string &file);

} // namespace tavrik::platform::posix
