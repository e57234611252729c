/*
 * Reads text lines from a file descriptor through a buffer that grows as needed. Unread bytes lie
 * between m_begin and m_end. fill moves them to the front and reads more, and next returns each
 * line without its newline or trailing space, as a view into the buffer that holds only until the
 * next call. bytesLeft counts down from the size reported by fstat, which is taken for regular
 * files only. The integer parsers saturate instead of overflowing.
 */
#include "line_reader.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::macros {

LineReader::LineReader(int fd, size_t bufferSize) : m_fd(fd), m_buffer(bufferSize < 16 ? 16 : bufferSize)
{
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        m_fileSize = static_cast<uint64_t>(info.st_size);
}

uint64_t LineReader::bytesLeft() const
{
    // Clamped at zero, so a file that grew past its fstat size does not wrap the count around.
    return m_fileSize > m_consumed ? m_fileSize - m_consumed : 0;
}

std::string_view TrimTrailingSpace(std::string_view text)
{
    size_t length = text.size();
    while (length > 0 && IsLineSpace(text[length - 1]))
        --length;
    return text.substr(0, length);
}

// Moves the unread bytes to the front, grows the buffer when a line fills it, and reads
// more. `scanFrom` (an offset of the buffer) follows the move.
bool LineReader::fill(size_t &scanFrom)
{
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        scanFrom -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (got > 0) {
            m_end += static_cast<size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        m_eof = true; // a read error ends the file like its end does
        return false;
    }
}

bool LineReader::atEnd()
{
    if (m_begin < m_end)
        return false;
    if (m_eof)
        return true;
    // When the buffer is empty, this reads ahead and reports the end only if that read brings no
    // bytes.
    size_t scanFrom = m_begin;
    return !fill(scanFrom);
}

bool LineReader::next(std::string_view &line)
{
    // scanFrom marks where the newline search resumes, so bytes already searched are not scanned
    // again after each fill.
    size_t scanFrom = m_begin;
    for (;;) {
        const char *start = m_buffer.data() + m_begin;
        const auto *newline =
            static_cast<const char *>(std::memchr(m_buffer.data() + scanFrom, '\n', m_end - scanFrom));
        if (newline != nullptr) {
            // For the buffer "ab\ncd" with m_begin 0, length is 2 and m_begin moves to 3, past the
            // newline.
            const auto length = static_cast<size_t>(newline - start);
            m_begin += length + 1;
            m_consumed += length + 1;
            line = TrimTrailingSpace(std::string_view(start, length));
            return true;
        }
        if (m_eof) {
            // A last line without a newline is returned once; the next call finds m_begin equal to
            // m_end and returns false.
            if (m_begin == m_end)
                return false;
            line = TrimTrailingSpace(std::string_view(start, m_end - m_begin));
            m_consumed += m_end - m_begin;
            m_begin = m_end;
            return true;
        }
        scanFrom = m_end;
        // The result is ignored because a failed fill sets m_eof, which the next pass through the
        // loop handles.
        fill(scanFrom);
    }
}

int64_t ParseLeadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsLineSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr int64_t limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // value > (limit - digit) / 10 is exactly the case where value * 10 + digit would pass the
        // limit, so the value sticks at the limit; twenty nines give INT64_MAX.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    // Text with no digits, or only a sign, gives 0.
    return negative ? -value : value;
}

uint32_t ParseInteger32(std::string_view text)
{
    const int64_t value = ParseLeadingInteger(text);
    // Values below INT32_MIN become INT32_MIN's bit pattern, and values above UINT32_MAX become
    // INT32_MAX; "-5" gives 0xFFFFFFFB and "5000000000" gives 2147483647.
    if (value < std::numeric_limits<int32_t>::min())
        return static_cast<uint32_t>(std::numeric_limits<int32_t>::min());
    if (value > std::numeric_limits<uint32_t>::max())
        return static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    return static_cast<uint32_t>(value);
}

} // namespace tavrik::macros
