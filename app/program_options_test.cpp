/*
 * Runs AnswerInformationSwitches over a table of argument lists. Each row checks whether the
 * program starts or answers, the exit status, and that the expected text appears in the right
 * stream.
 */
#include "app/program_options.h"

#include <gtest/gtest.h>

namespace tavrik::app {
namespace {

TEST(ProgramOptionsTest, InformationSwitchesAndUnknownOnes)
{
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> status; // nothing: the program starts
        const char *outputHas;
        // An empty expectation always matches, since find("") returns 0, so it checks nothing
        // about that stream.
        const char *errorHas;
    } cases[] = {
        {{}, std::nullopt, "", ""},
        {{"-m"}, std::nullopt, "", ""},
        {{"/m", "work.tvx"}, std::nullopt, "", ""},
        {{"-rCtrl + A", "/home/u/a.tvx"}, std::nullopt, "", ""},
        {{"-r", "Ctrl + A", "/home/u/a.tvx"}, std::nullopt, "", ""},
        {{"/tmp/macros.tvx"}, std::nullopt, "", ""},
        {{"--verbose", "work.tvx"}, std::nullopt, "", ""},
        {{"--help"}, 0, "--verbose", ""},
        {{"--help"}, 0, "tavrik.log", ""},
        {{"--verbos"}, 2, "", "unknown option '--verbos'"},
        {{"--help"}, 0, "Usage: tavrik", ""},
        {{"-h"}, 0, "--version", ""},
        {{"-m", "--version"}, 0, "Tavrik 5.0\n", ""},
        {{"--versoin"}, 2, "", "unknown option '--versoin'"},
        {{"-x", "--help"}, 0, "Usage", ""},
        {{"work.tvx", "-q"}, 2, "", "tavrik --help"},
    };
    for (const auto &c : cases) {
        const std::optional<InformationAnswer> answer = AnswerInformationSwitches(c.arguments);
        // Rows are labelled by their first argument only, so two rows that start alike share a
        // label.
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
        // The assertion stops the test on a mismatch, so *c.status is only read when a status is
        // expected.
        ASSERT_EQ(answer.has_value(), c.status.has_value()) << label;
        if (!answer)
            continue;
        EXPECT_EQ(answer->exitStatus, *c.status) << label;
        EXPECT_NE(answer->standardOutput.find(c.outputHas), std::string::npos) << label;
        EXPECT_NE(answer->standardError.find(c.errorHas), std::string::npos) << label;
        // An answer fills at most one of the two streams.
        EXPECT_TRUE(answer->standardOutput.empty() || answer->standardError.empty()) << label;
    }
}

} // namespace
} // namespace tavrik::app
