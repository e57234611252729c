#include "translation.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrik::platform {
namespace {

TEST(FillIn, ReplacesEachPlaceholderOnceInOnePass)
{
    EXPECT_EQ(FillIn("You have %1 macros", {"3"}), "You have 3 macros");
    EXPECT_EQ(FillIn("%2 before %1", {"one", "two"}), "two before one");
    EXPECT_EQ(FillIn("%1: %1", {"x"}), "x: x");
    EXPECT_EQ(FillIn("part %1", {"holds %2"}), "part holds %2");
    EXPECT_EQ(FillIn("missing %2", {"only"}), "missing %2");
    EXPECT_EQ(FillIn("100% sure, %", {}), "100% sure, %");
    EXPECT_EQ(FillIn("", {"unused"}), "");
}

std::string Shout(const char *context, const char *source)
{
    return std::string(context) + ":" + source;
}

TEST(Translate, UsesTheBoundTranslatorAndFallsBackToTheSource)
{
    EXPECT_EQ(Translate("model", "Open"), "Open");
    SetTranslator(&Shout);
    EXPECT_EQ(Translate("model", "Open"), "model:Open");
    SetTranslator(nullptr);
    EXPECT_EQ(Translate("model", "Open"), "Open");
}

} // namespace
} // namespace tavrik::platform
