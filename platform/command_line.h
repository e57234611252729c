// Splitting a parameters text into the arguments of a program, the way a shell splits
// words, but without running anything: no variables, no globbing, no commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrik::platform {

// Words are separated by blanks; double or single quotes keep blanks inside a word, and
// a backslash outside single quotes keeps the next character as it is. An unclosed quote
// runs to the end of the text.
std::vector<std::string> SplitCommandLine(std::string_view text);

} // namespace tavrik::platform
