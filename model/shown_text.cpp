/*
 * Builds the one-line form of a text by copying its UTF-8 bytes, replacing each control byte with
 * its three-byte picture, and stopping at the limit.
 */
#include "shown_text.h"

#include <algorithm>

namespace tavrik::model {

namespace {

bool StartsCharacter(unsigned char byte)
{
    return (byte & 0xc0) != 0x80;
}

// The control picture of a C0 character or DEL, in UTF-8.
void AppendControlPicture(std::string &out, unsigned char byte)
{
    // For example, 0x0a becomes U+240A, which is written as E2 90 8A.
    const unsigned picture = byte == 0x7f ? 0x2421 : 0x2400 + byte;
    out += static_cast<char>(0xe0 | (picture >> 12));
    out += static_cast<char>(0x80 | ((picture >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (picture & 0x3f));
}

} // namespace

std::string ShownText(std::string_view text, size_t limit)
{
    std::string shown;
    shown.reserve(std::min(text.size(), limit * 4));
    size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only lead bytes are counted, so the cut falls between characters: "abcdef" with limit 3
        // returns "abc…".
        if (StartsCharacter(byte) && characters++ == limit)
            return shown + "\u2026";
        if (byte < 0x20 || byte == 0x7f)
            AppendControlPicture(shown, byte);
        else
            shown += c;
    }
    return shown;
}

} // namespace tavrik::model
