// Reads a text file line by line, of any length, the way macro files are read: a line
// ends at LF (or at the end of the file) and loses all its trailing white space, CR
// included; leading white space stays.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrik::macros {

class LineReader {
public:
    // `fd` stays owned by the caller.
    explicit LineReader(int fd, size_t bufferSize = size_t{64} << 10);

    // The next line, valid until the next call; false at the end of the file.
    bool next(std::string_view &line);
    // True once every byte has been read; may read ahead (which ends the life of the line
    // last returned).
    [[nodiscard]] bool atEnd();
    // Bytes of the file not read yet, for sizing (0 when unknown).
    [[nodiscard]] uint64_t bytesLeft() const;
    // The file's size when it was opened (0 when unknown).
    [[nodiscard]] uint64_t fileSize() const { return m_fileSize; }

private:
    bool fill(size_t &scanFrom);

    int m_fd;
    std::vector<char> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_eof = false;
    uint64_t m_fileSize = 0;
    uint64_t m_consumed = 0;
};

// Whether `c` is white space as the C library's isspace says in the "C" locale.
constexpr bool IsLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimTrailingSpace(std::string_view text);

// The C library's decimal text-to-integer conversion (leading white space, optional
// sign, digits up to the first non-digit; 0 when there is no number), kept within 64
// bits by saturating.
int64_t ParseLeadingInteger(std::string_view text);
// The same, as a 32-bit field: values from INT32_MIN to UINT32_MAX keep their 32 bits
// (so both signed and unsigned writings of a field read back); others saturate to
// INT32_MIN or INT32_MAX as atoi does.
uint32_t ParseInteger32(std::string_view text);

} // namespace tavrik::macros
