// UTF-8 sequences: reading one code point and writing one. Overlong forms, surrogates and
// code points beyond U+10FFFF are not valid.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavrik::platform {

// The code point of the valid UTF-8 sequence at `start` and its length in bytes; nothing
// when the bytes there are not one.
inline std::optional<std::pair<char32_t, size_t>> DecodeUtf8(std::string_view text, size_t start)
{
    if (start >= text.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[start]);
    size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return std::pair(static_cast<char32_t>(lead), size_t{1});
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1FU;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0FU;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07U;
    } else {
        return std::nullopt;
    }
    if (start + length > text.size())
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[start + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3FU);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return std::pair(value, length);
}

// Appends the UTF-8 form of a code point; nothing for one that has none.
inline void AppendUtf8(std::string &out, char32_t value)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        if (value >= 0xD800 && value <= 0xDFFF)
            return;
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

} // namespace tavrik::platform
