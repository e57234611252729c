// The filling in of a text's placeholders (platform::FillIn) for callers that must not
// allocate, such as a signal handler.
#pragma once

#include <span>
#include <string_view>

namespace tavrik::platform {

// `text` with %1 to %9 replaced by `parts` in order, in one pass, handed to `append` piece by
// piece, each a view into `text` or one of `parts`. A placeholder without its part stays.
template <typename Append>
void FillInPieces(std::string_view text, std::span<const std::string_view> parts, Append &&append)
{
    size_t done = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9')
            continue;
        const auto index = static_cast<size_t>(text[i + 1] - '1');
        if (index >= parts.size())
            continue;
        append(std::string_view(text.data() + done, i - done));
        append(parts[index]);
        done = i + 2;
        ++i;
    }
    append(std::string_view(text.data() + done, text.size() - done));
}

} // namespace tavrik::platform
