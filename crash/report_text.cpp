/*
 * Fills ReportText's fixed buffer without touching the heap. Each number writer builds its digits
 * in a small stack array, most significant digit last, then reverses them and hands them to
 * append. Only append writes into m_text; it keeps the length and the terminator consistent.
 */
#include "report_text.h"

#include "platform/fill_in_pieces.h"

namespace tavrik::crash {

void ReportText::append(std::string_view text) noexcept
{
    for (const char c : text) {
        // At most kCapacity - 1 = 2047 characters are kept, so the terminator always fits; the
        // rest of the text is dropped.
        if (m_length + 1 >= kCapacity)
            break;
        m_text[m_length++] = c;
    }
    m_text[m_length] = '\0';
}

void ReportText::appendHex(uintptr_t value) noexcept
{
    // Two hex digits per byte is the most a uintptr_t can need: 16 on a 64-bit target.
    char digits[2 * sizeof value];
    size_t count = 0;
    // A do-while, so that zero still yields the digit "0".
    do {
        digits[count++] = "0123456789abcdef"[value % 16];
        value /= 16;
    } while (value != 0);
    char text[sizeof digits];
    // The digits came out least significant first: 0x2f gives 'f','2', reversed here to "2f".
    for (size_t i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    append({text, count});
}

void ReportText::appendDecimal(int64_t value) noexcept
{
    // Worked on the magnitude as unsigned, so that the most negative value prints too.
    const bool negative = value < 0;
    // For -305 the magnitude is 305; the loop yields '5','0','3', and the text becomes "-305".
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[20];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // 20 digits cover the largest unsigned 64-bit magnitude, plus one place for the sign.
    char text[21];
    size_t length = 0;
    if (negative)
        text[length++] = '-';
    for (size_t i = 0; i < count; ++i)
        text[length++] = digits[count - 1 - i];
    append({text, length});
}

void ReportText::appendFilled(std::string_view pattern, std::initializer_list<std::string_view> parts) noexcept
{
    // Every piece goes through append, so the filled text obeys the same capacity limit.
    platform::FillInPieces(
        pattern, std::span(parts.begin(), parts.size()), [this](std::string_view piece) { append(piece); });
}

void ReportText::clear() noexcept
{
    m_length = 0;
    m_text[0] = '\0';
}

} // namespace tavrik::crash
