/*
 * Encodes bytes as Base64, three input bytes into four characters at a time. Each character goes
 * through one helper that counts columns and starts a new line before a line would pass 76.
 */
#include "base64.h"

#include <cstddef>
#include <cstdint>

namespace tavrik::mail {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineLength = 76;

void appendCharacter(std::string &out, std::size_t &column, char character)
{
    // The break comes before the next character rather than after the 76th, so the output never
    // ends with CR LF.
    if (column == kLineLength) {
        out += "\r\n";
        column = 0;
    }
    out += character;
    ++column;
}

} // namespace

std::string EncodeBase64Lines(std::string_view bytes)
{
    std::string out;
    std::size_t column = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = bytes.size() - at < 3 ? bytes.size() - at : 3;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto byte = i < count ? static_cast<unsigned char>(bytes[at + i]) : 0U;
            group = (group << 8U) | byte;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A short last group is zero-filled: with count 1, characters 0 and 1 come from the
            // alphabet and two '=' follow, so the single byte 0x4D gives TQ==.
            const char character = i <= count ? kAlphabet[(group >> (18U - 6U * i)) & 0x3FU] : '=';
            appendCharacter(out, column, character);
        }
    }
    return out;
}

} // namespace tavrik::mail
