// A text of the macro file as a window shows it in one line: control characters drawn as
// their visible pictures (U+2400 to U+241F, U+2421 for DEL), so that a line feed or a NUL
// hidden in a description cannot pass for something else, and a very long text cut with
// "…", so that a 50 MB trigger costs a line of the list and not its memory.
#pragma once

#include <string>
#include <string_view>

namespace tavrik::model {

// The longest a text is shown, in characters.
inline constexpr size_t kLongestShownText = 1000;

// `text` (UTF-8) as shown: at most `limit` characters, then "…" when it was longer.
std::string ShownText(std::string_view text, size_t limit = kLongestShownText);

} // namespace tavrik::model
