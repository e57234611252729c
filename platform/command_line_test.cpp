#include "command_line.h"

#include <gtest/gtest.h>

namespace tavrik::platform {
namespace {

TEST(SplitCommandLine, SplitsLikeAShellWithoutExpanding)
{
    struct Case {
        const char *text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  -x   file.txt ", {"-x", "file.txt"}},
        {"\"two words\" 'and more'", {"two words", "and more"}},
        {"a\\ b", {"a b"}},
        {"'$HOME' \"$(reboot)\" `id` ; | &", {"$HOME", "$(reboot)", "`id`", ";", "|", "&"}},
        {"\"\"", {""}},
        {"pre\"mid dle\"post", {"premid dlepost"}},
        {"'single \\ keeps'", {"single \\ keeps"}},
        {"\"unclosed quote", {"unclosed quote"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitCommandLine(c.text), c.words) << c.text;
}

} // namespace
} // namespace tavrik::platform
