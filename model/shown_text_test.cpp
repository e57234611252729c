/*
 * Checks ShownText case by case against expected strings: control pictures, non-ASCII letters left
 * untouched, and cuts above, at and inside the limit, then a fifty-million-byte text.
 */
#include "model/shown_text.h"

#include <gtest/gtest.h>

namespace tavrik::model {
namespace {

TEST(ShownText, ControlCharactersAreDrawnAndLongTextsCut)
{
    const struct {
        const char *name;
        std::string text;
        size_t limit;
        std::string shown;
    } cases[] = {
        {"plain", "Ctrl + Alt + G", 100, "Ctrl + Alt + G"},
        {"line breaks", "Daily\r\n[Service]", 100, "Daily\u240d\u240a[Service]"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), 100, "a\u2400b\u2421"},
        {"tab and escape", "\t\x1b", 100, "\u2409\u241b"},
        {"other letters stay", "Grüße, 日本", 100, "Grüße, 日本"},
        {"cut", "abcdef", 3, "abc\u2026"},
        {"exactly the limit", "abc", 3, "abc"},
        {"cut between characters, never inside one", "ääää", 2, "ää\u2026"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShownText(c.text, c.limit), c.shown) << c.name;
    // The result keeps 1000 one-byte characters plus the three bytes of "…".
    EXPECT_EQ(ShownText(std::string(50'000'000, 'x')).size(), kLongestShownText + 3);
}

} // namespace
} // namespace tavrik::model
