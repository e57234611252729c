/*
 * Tests QSettingsBackend against a real INI file in a temporary folder. Settings written through
 * the model come back with their types, the protected password never appears as plain text, and a
 * "do not show again" answer is kept in the profile section across backends. Each test closes its
 * backends in an inner block before it reopens the file, so the second half sees only what reached
 * the disk.
 */
#include "app/qsettings_backend.h"
#include "model/settings.h"
#include "platform/posix/sodium_protector.h"
#include "platform/suppressible_message.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tavrik::app {

using model::ReadAllSettings;
using model::ReadResult;
using model::WriteAllSettings;
using platform::posix::SodiumProtector;
namespace {

class QSettingsStoreTest : public ::testing::Test {
protected:
    [[nodiscard]] QString conf() const { return m_dir.path() + "/Quorvane/Tavrik.conf"; }
    [[nodiscard]] std::string keyPath() const { return (m_dir.path() + "/data/secret.key").toStdString(); }

    // Removed with its contents when the fixture ends, so each test starts with no configuration
    // file and no key.
    QTemporaryDir m_dir;
};

TEST_F(QSettingsStoreTest, SettingsSurviveTheFileWithTypesAndProtectedPasswords)
{
    {
        QSettingsBackend store(conf(), {});
        SodiumProtector protector(keyPath());
        ReadResult first = ReadAllSettings(store, protector, {0, 0, 640, 480});
        EXPECT_TRUE(first.firstRun);
        first.settings.securePassword = "Hunter2 secret";
        first.settings.lastFileName = "/home/u/a, b.tvx";
        first.settings.playbackSpeed = 11;
        ASSERT_TRUE(WriteAllSettings(store, protector, first.settings, {1, 2, 3, 4}, "/opt/t/tavrik"));
    }
    QFile file(conf());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // The password is stored only through the protector, so its plain text must not be in the
    // file.
    EXPECT_FALSE(contents.contains("Hunter2"));
    // QSettings percent-encodes the space of the key name in an INI file.
    EXPECT_TRUE(contents.contains("Playback%20Speed=11"));

    QSettingsBackend store(conf(), {});
    SodiumProtector protector(keyPath());
    const ReadResult again = ReadAllSettings(store, protector, {});
    EXPECT_FALSE(again.firstRun);
    EXPECT_EQ(again.settings.securePassword, "Hunter2 secret");
    EXPECT_EQ(again.settings.lastFileName, "/home/u/a, b.tvx");
    EXPECT_EQ(again.settings.playbackSpeed, 11);
    // The window rectangle written was {1, 2, 3, 4}; its right edge, the third number, comes back
    // as 3.
    EXPECT_EQ(again.settings.window.right, 3);
}

class AnsweringBox final : public platform::DoNotShowAgainBox {
public:
    bool show(std::string_view, std::string_view text, bool &doNotShowAgain) override
    {
        shown.emplace_back(text);
        doNotShowAgain = tick;
        return true;
    }
    std::vector<std::string> shown;
    bool tick = false;
};

TEST_F(QSettingsStoreTest, DoNotShowAgainIsKeptInTheProfileSection)
{
    const QString ini = m_dir.path() + "/Quorvane/Tavrik.ini";
    AnsweringBox box;
    {
        QSettingsBackend profile(ini, "Settings");
        EXPECT_TRUE(platform::ShowUnlessSuppressed(box, profile, "IntroMsg", "Tavrik", "hello"));
        box.tick = true;
        EXPECT_TRUE(platform::ShowUnlessSuppressed(box, profile, "IntroMsg", "Tavrik", "hello"));
    }
    QSettingsBackend profile(ini, "Settings");
    EXPECT_FALSE(platform::ShowUnlessSuppressed(box, profile, "IntroMsg", "Tavrik", "hello"));
    // Two shows in the first block, and none after the box was ticked.
    EXPECT_EQ(box.shown.size(), 2u);
    QSettings raw(ini, QSettings::IniFormat);
    EXPECT_EQ(raw.value("Settings/IntroMsg").toInt(), 0);
}

} // namespace
} // namespace tavrik::app
