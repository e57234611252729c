#include "desktop_keymap.h"

#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tavrik::platform::evdev {
namespace {

struct Names {
    std::string layout;
    std::string variant;
    std::string options;
    bool operator==(const Names &) const = default;
};

std::optional<Names> Of(const std::optional<KeymapNames> &names)
{
    if (!names)
        return std::nullopt;
    return Names{names->layout, names->variant, names->options};
}

TEST(DesktopKeymapTest, GnomesInputSourcesAndKdesKxkbrcNameTheLayouts)
{
    EXPECT_EQ(Of(KeymapNamesFromGnomeSources("[('xkb', 'de')]\n")), (Names{"de", "", ""}));
    EXPECT_EQ(Of(KeymapNamesFromGnomeSources("[('xkb', 'us+intl'), ('ibus', 'anthy'), ('xkb', 'de')]")),
        (Names{"us,de", "intl,", ""}));
    EXPECT_EQ(KeymapNamesFromGnomeSources("@a(ss) []"), std::nullopt);
    EXPECT_EQ(KeymapNamesFromGnomeSources("[('ibus', 'mozc-jp')]"), std::nullopt);

    EXPECT_EQ(Of(KeymapNamesFromKxkbrc(
                  "[$Version]\nupdate_info=kxkb.upd\n\n[Layout]\nLayoutList=de,us\nOptions=caps:escape\nUse=true\n"
                  "VariantList=nodeadkeys,\n")),
        (Names{"de,us", "nodeadkeys,", "caps:escape"}));
    EXPECT_EQ(KeymapNamesFromKxkbrc("[Layout]\nLayoutList=de\nUse=false\n"), std::nullopt);
    EXPECT_EQ(KeymapNamesFromKxkbrc("[Other]\nLayoutList=de\nUse=true\n"), std::nullopt);
}

TEST(DesktopKeymapTest, TheSettingWinsThenTheEnvironmentThenTheDesktop)
{
    const testing::TemporaryFolder config;
    std::ofstream(config.path() / "kxkbrc") << "[Layout]\nLayoutList=fr\nUse=true\n";
    testing::ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", config.path().string());
    environment.set("XDG_CURRENT_DESKTOP", "KDE");
    environment.unset("XKB_DEFAULT_LAYOUT");
    EXPECT_EQ(DesktopKeymapNames("de(nodeadkeys)").variant, "nodeadkeys");
    EXPECT_EQ(DesktopKeymapNames("").layout, "fr");
    // Left empty: xkbcommon takes the environment's names itself.
    environment.set("XKB_DEFAULT_LAYOUT", "gb");
    EXPECT_EQ(DesktopKeymapNames("").layout, "");
    environment.unset("XKB_DEFAULT_LAYOUT");
    environment.set("XDG_CURRENT_DESKTOP", "sway");
    EXPECT_EQ(DesktopKeymapNames("").layout, "");
}

} // namespace
} // namespace tavrik::platform::evdev
