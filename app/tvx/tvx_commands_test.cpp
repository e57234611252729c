/*
 * Calls RunTvx directly with string streams for input, output and errors, so each test checks the
 * exit status and both texts without starting a process. Files come from the fixtures folder named
 * by the build, or are written into a temporary folder that the fixture class makes for each test.
 * The tests cover: dump of every field and of bytes that are not UTF-8; convert checked by dumping
 * the result again; the statuses and messages for bad files and bad command lines; and the text
 * and parse commands.
 */
#include "app/tvx/tvx_commands.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tavrik::app {
namespace {

namespace fs = std::filesystem;

// One run of the tool: its status and everything it wrote to each stream.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// `input` feeds standard input, which only parse reads; the vector turns into the span that RunTvx
// takes.
ToolRun Tvx(std::vector<std::string> args, const std::string &input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunTvx(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::string Fixture(const std::string &name)
{
    // TAVRIK_FIXTURES_DIR comes from the build; the tests use its v1_6.tvx and v1_7.tvx.
    return std::string(TAVRIK_FIXTURES_DIR) + "/" + name;
}

class TvxTest : public ::testing::Test {
protected:
    // Declared before m_folder, so it is built first and its path exists when m_folder is set from
    // it.
    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-tvx"};
    fs::path m_folder = m_temporaryFolder.path();
};

TEST_F(TvxTest, DumpPrintsEveryFieldAndEscapesBytesThatAreNotUtf8)
{
    const fs::path file = m_folder / "bytes.tvx";
    std::ofstream(file, std::ios::binary) << "Tavrik 5.0, Data Stream Version 1.6\r\n"
                                          << "Ctrl + \xE9\r\n0\r\n0\r\nQuote \" and \xC3\xA9t\xC3\xA9\r\n"
                                          << "Program\r\ndate\r\n1\r\n0\r\n";
    const ToolRun run = Tvx({"dump", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("trigger":"Ctrl + \u00e9")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"description\":\"Quote \\\" and \xC3\xA9t\xC3\xA9\""), std::string::npos) << run.out;
    // An empty programs array is still printed, so every field appears.
    EXPECT_NE(run.out.find(R"("programs":[])"), std::string::npos) << run.out;
}

TEST_F(TvxTest, ConvertWritesVersionSixThatDumpsTheSame)
{
    const fs::path converted = m_folder / "converted.tvx";
    // ASSERT ends the test here, because the dumps below mean nothing without a converted file.
    ASSERT_EQ(Tvx({"convert", Fixture("v1_6.tvx"), converted.string()}).status, 0);
    const ToolRun original = Tvx({"dump", Fixture("v1_6.tvx")});
    const ToolRun rewritten = Tvx({"dump", converted.string()});
    EXPECT_NE(rewritten.out.find(R"({"version":"Tavrik 5.0, Data Stream Version 1.6")"), std::string::npos);
    // Everything from "macros" to the end must be the same text for the original and the rewritten
    // file.
    EXPECT_EQ(
        rewritten.out.substr(rewritten.out.find("\"macros\"")), original.out.substr(original.out.find("\"macros\"")));
}

TEST_F(TvxTest, BadInputGivesAMessageAndStatusOne)
{
    // The reader refuses the 1.7 fixture; its message arrives as one "tvx:" line on err, and
    // nothing reaches out.
    const ToolRun incompatible = Tvx({"dump", Fixture("v1_7.tvx")});
    EXPECT_EQ(incompatible.status, 1);
    EXPECT_EQ(incompatible.err,
        "tvx: Tavrik detected that your macros are not compatible with this version.  You "
        "will need to re-record your macros.\n");
    EXPECT_TRUE(incompatible.out.empty());

    // A missing file takes the cannot-open path, whose message names the file.
    const ToolRun missing = Tvx({"dump", (m_folder / "missing.tvx").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.tvx"), std::string::npos);

    // Saving into a folder that does not exist gives 1, not 2, because the command line itself was
    // right.
    EXPECT_EQ(Tvx({"convert", Fixture("v1_6.tvx"), (m_folder / "no/folder.tvx").string()}).status, 1);
    EXPECT_EQ(Tvx({"frobnicate"}).status, 2);
    EXPECT_EQ(Tvx({"dump"}).status, 2);
}

// Help and the version go to standard output with status 0; every error line starts with
// "tvx:", and a wrong command line is followed by the usage on the error stream.
TEST_F(TvxTest, HelpVersionAndErrorsFollowTheCommandLineConventions)
{
    // Each case lists the arguments, the status and the start of each stream; an empty start means
    // that stream must stay empty.
    const struct {
        std::vector<std::string> args;
        int status;
        const char *outStarts;
        const char *errStarts;
    } cases[] = {
        {{"--help"}, 0, "usage:\n  tvx dump FILE", ""},
        {{"-h"}, 0, "usage:\n", ""},
        {{"--version"}, 0, "tvx 5.0\n", ""},
        {{}, 2, "", "tvx: no command given\nusage:\n"},
        {{"frobnicate"}, 2, "", "tvx: unknown command 'frobnicate'\nusage:\n"},
        // The count's form for one comes with the program's translations (switches_test.sh).
        {{"dump"}, 2, "", "tvx: dump takes 1 argument"},
        {{"convert", "a.tvx"}, 2, "", "tvx: convert takes 2 arguments\nusage:\n"},
        {{"dump", (m_folder / "missing.tvx").string()}, 1, "", "tvx: "},
    };
    for (const auto &c : cases) {
        const ToolRun run = Tvx(c.args);
        // Names the case in failure messages, as "(none)" when there are no arguments.
        const std::string shown = c.args.empty() ? std::string("(none)") : c.args[0];
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_TRUE(run.out.starts_with(c.outStarts)) << shown << ": " << run.out;
        // starts_with holds for any empty prefix, so this check is what makes an empty expectation
        // mean an empty stream.
        EXPECT_EQ(run.out.empty(), std::string_view(c.outStarts).empty()) << shown;
        EXPECT_TRUE(run.err.starts_with(c.errStarts)) << shown << ": " << run.err;
        EXPECT_EQ(run.err.empty(), std::string_view(c.errStarts).empty()) << shown;
    }
}

TEST_F(TvxTest, TextPrintsRecordedMacrosAndParsePrintsEvents)
{
    const ToolRun text = Tvx({"text", Fixture("v1_6.tvx")});
    EXPECT_EQ(text.status, 0) << text.err;
    // Each recorded macro prints a header line and then its text; the second macro's text is an
    // empty line.
    EXPECT_EQ(text.out,
        "=== Row 2 | Hot Key: Ctrl + H | Say hello\nh<Pause:(Press OK)(10)(20)>\n"
        "=== Row 3 | Wait for a window: Untitled | Waits\n\n");
    // text refuses the 1.7 fixture just as dump does.
    EXPECT_EQ(Tvx({"text", Fixture("v1_7.tvx")}).status, 1);

    const ToolRun parse = Tvx({"parse"}, "h<Delay (5)>");
    EXPECT_EQ(parse.status, 0) << parse.err;
    // The letter h becomes a pair of events carrying 72, the code of 'H', with 256 then 257, and
    // the delay becomes one event with paramL 5.
    EXPECT_EQ(parse.out,
        R"({"events":[{"message":256,"paramL":72,"paramH":0,"time":0},)"
        R"({"message":257,"paramL":72,"paramH":0,"time":0},{"message":1035,"paramL":5,"paramH":0,"time":0}]})"
        "\n");
    // parse with an argument is a wrong count, so the status is 2.
    EXPECT_EQ(Tvx({"parse", "extra"}).status, 2);
}

} // namespace
} // namespace tavrik::app
