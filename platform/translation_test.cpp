/*
 * Checks FillIn's one-pass placeholder rules and Translate with and without bound translators. The
 * second test binds process-wide pointers, so it resets both to nullptr at its end. EXPECT_EQ does
 * not abort, so the reset runs even after a failed check.
 */
#include "translation.h"

#include "counted_translation.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrik::platform {
namespace {

TEST(FillIn, ReplacesEachPlaceholderOnceInOnePass)
{
    EXPECT_EQ(FillIn("You have %1 macros", {"3"}), "You have 3 macros");
    EXPECT_EQ(FillIn("%2 before %1", {"one", "two"}), "two before one");
    EXPECT_EQ(FillIn("%1: %1", {"x"}), "x: x");
    // The part's own "%2" is not rescanned.
    EXPECT_EQ(FillIn("part %1", {"holds %2"}), "part holds %2");
    EXPECT_EQ(FillIn("missing %2", {"only"}), "missing %2");
    EXPECT_EQ(FillIn("100% sure, %", {}), "100% sure, %");
    EXPECT_EQ(FillIn("", {"unused"}), "");
}

std::string Shout(const char *context, const char *source)
{
    return std::string(context) + ":" + source;
}

// Shout and Count echo what reached them, so each expectation shows which translator answered.
std::string Count(const char *context, const char *source, const char * /*disambiguation*/, int count)
{
    return std::string(context) + ":" + source + ":" + std::to_string(count);
}

TEST(Translate, UsesTheBoundTranslatorAndFallsBackToTheSource)
{
    EXPECT_EQ(Translate("model", "Open"), "Open");
    EXPECT_EQ(Translate("model", "%n of %n macros", nullptr, 12), "12 of 12 macros");
    SetTranslator(&Shout);
    SetCountedTranslator(&Count);
    EXPECT_EQ(Translate("model", "Open"), "model:Open");
    // A bound counted translator gets the source unexpanded.
    EXPECT_EQ(Translate("model", "%n macros", nullptr, 3), "model:%n macros:3");
    SetTranslator(nullptr);
    SetCountedTranslator(nullptr);
    EXPECT_EQ(Translate("model", "Open"), "Open");
}

} // namespace
} // namespace tavrik::platform
