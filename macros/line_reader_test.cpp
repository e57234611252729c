/*
 * Tests the line reader and the 32-bit integer parser. Text is written to a temporary file and
 * read back with buffers both much smaller and much larger than its lines, and integer texts are
 * checked against the values atoi-style parsing must give.
 */
#include "macros/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace tavrik::macros {
namespace {

// Writes the content to an anonymous temporary file, rewinds it and copies out every line the
// reader returns, since each view lives only until the next call. The FILE is closed only after
// the last line is read.
std::vector<std::string> ReadLines(const std::string &content, size_t bufferSize)
{
    FILE *file = std::tmpfile();
    EXPECT_EQ(std::fwrite(content.data(), 1, content.size(), file), content.size());
    std::rewind(file);
    LineReader reader(fileno(file), bufferSize);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line))
        lines.emplace_back(line);
    EXPECT_EQ(std::fclose(file), 0);
    return lines;
}

TEST(LineReaderTest, LinesOfAnyLengthLoseTrailingWhiteSpaceOnly)
{
    const std::string longLine(5000, 'x');
    const std::string content = "  lead\r\ntrail \t \r\n\r\n" + longLine + "\nlast without end  ";
    // A 16-byte buffer is far shorter than the 5000-byte line, so that line must be gathered
    // across many refills; a one MiB buffer holds all the content at once.
    for (const size_t bufferSize : {size_t{16}, size_t{512}, size_t{1} << 20}) {
        const std::vector<std::string> lines = ReadLines(content, bufferSize);
        const std::vector<std::string> expected = {"  lead", "trail", "", longLine, "last without end"};
        EXPECT_EQ(lines, expected) << bufferSize;
    }
    EXPECT_TRUE(ReadLines("", 16).empty());
    EXPECT_EQ(ReadLines("\n", 16), std::vector<std::string>{""});
}

TEST(LineReaderTest, IntegersReadAsAtoiDoes)
{
    struct Case {
        const char *text;
        uint32_t value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -7", static_cast<uint32_t>(-7)},
        {"+13abc", 13},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"3223060481", 3223060481u},
        {"-2147483648", 0x80000000u},
        {"99999999999999999999", 0x7FFFFFFFu},
        {"-99999999999", 0x80000000u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseInteger32(c.text), c.value) << c.text;
}

} // namespace
} // namespace tavrik::macros
