/*
 * Checks that the runtime player's stores leave the user's files untouched. A player run over real
 * QSettings files and a key file writes settings, a password and a profile value. Afterwards the
 * home folder holds exactly the bytes it held before, or nothing when it started empty.
 */
#include "app/qsettings_backend.h"
#include "app/runtime_stores.h"
#include "model/settings.h"
#include "platform/posix/sodium_protector.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace tavrik::app {
namespace {

using platform::posix::SodiumProtector;

// Every file under `folder` with its bytes.
std::map<QString, QByteArray> FilesUnder(const QString &folder)
{
    // Keyed by full path. Hidden files and subfolders are included, and a file that cannot be
    // opened is left out, so two snapshots compare the whole tree byte for byte.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files[file.fileName()] = file.readAll();
    }
    return files;
}

class RuntimeStoresTest : public ::testing::Test {
protected:
    [[nodiscard]] QString conf() const { return m_home.path() + "/config/Quorvane/Tavrik.conf"; }
    [[nodiscard]] QString ini() const { return m_home.path() + "/config/Quorvane/Tavrik.ini"; }
    [[nodiscard]] std::string keyPath() const { return (m_home.path() + "/data/Tavrik/secret.key").toStdString(); }

    // Start-up and shut-down of the runtime player over the user's real stores.
    model::Settings runPlayer(const std::string &lastFile)
    {
        QSettingsBackend preferences(conf(), {});
        QSettingsBackend profile(ini(), QStringLiteral("Settings"));
        SodiumProtector protector(keyPath());
        MemoryOverlaySettings playerPreferences(preferences);
        MemoryOverlaySettings playerProfile(profile);
        UnprotectOnly playerProtector(protector);
        // The overlay reports a key without making one, so nothing is created in the data folder.
        EXPECT_TRUE(playerPreferences.ensureKey());
        model::ReadResult read = model::ReadAllSettings(playerPreferences, playerProtector, {0, 0, 640, 480});
        model::Settings seen = read.settings;
        read.settings.lastFileName = lastFile;
        read.settings.securePassword = "changed by the player";
        // Expected to succeed although the protector protects nothing; whatever it writes stays in
        // the overlay's memory.
        EXPECT_TRUE(model::WriteAllSettings(
            playerPreferences, playerProtector, read.settings, {5, 5, 50, 50}, "/tmp/tavrik-abc/tavrikruntime"));
        playerProfile.write("IntroMsg", platform::StoredValue::Number(0));
        // The overlay's flush writes nothing, so the profile file is neither created nor changed.
        EXPECT_TRUE(playerProfile.flush());
        // What it wrote, it reads back while it runs.
        EXPECT_EQ(playerPreferences.read("Last File Name")->bytes, lastFile);
        // Returns what the player read before its own changes, so tests can check that it saw the
        // user's values.
        return seen;
    }

    QTemporaryDir m_home;
};

TEST_F(RuntimeStoresTest, AFreshHomeStaysEmpty)
{
    const model::Settings seen = runPlayer("/tmp/tavrik-abc/tmp.tvx");
    // With no stored preferences the player sees the default last file name.
    EXPECT_EQ(seen.lastFileName, "Sample Macros.tvx");
    EXPECT_TRUE(FilesUnder(m_home.path()).empty());
    // The backends were opened on paths in this folder, yet the folder must not exist afterwards.
    EXPECT_FALSE(QDir(m_home.path() + "/config").exists());
}

TEST_F(RuntimeStoresTest, TheUsersSettingsAndPasswordsAreReadButNotChanged)
{
    {
        QSettingsBackend preferences(conf(), {});
        SodiumProtector protector(keyPath());
        model::ReadResult first = model::ReadAllSettings(preferences, protector, {0, 0, 640, 480});
        first.settings.lastFileName = "/home/u/Work.tvx";
        first.settings.securePassword = "Hunter2";
        first.settings.playbackSpeed = 7;
        ASSERT_TRUE(model::WriteAllSettings(preferences, protector, first.settings, {1, 2, 3, 4}, "/opt/t/tavrik"));
        QSettingsBackend profile(ini(), QStringLiteral("Settings"));
        profile.write("IntroMsg", platform::StoredValue::Number(1));
        ASSERT_TRUE(profile.flush());
    }
    const std::map<QString, QByteArray> before = FilesUnder(m_home.path());
    ASSERT_EQ(before.size(), 3U); // Tavrik.conf, Tavrik.ini, the key

    const model::Settings seen = runPlayer("/tmp/tavrik-abc/tmp.tvx");
    EXPECT_EQ(seen.lastFileName, "/home/u/Work.tvx");
    EXPECT_EQ(seen.securePassword, "Hunter2");
    EXPECT_EQ(seen.playbackSpeed, 7);
    // Every file, the key included, keeps its exact bytes after the player has run.
    EXPECT_EQ(FilesUnder(m_home.path()), before);
}

} // namespace
} // namespace tavrik::app
