/*
 * Checks the settings model against an in-memory store and a SodiumProtector whose key file lives
 * in a temporary folder. Each test starts from an empty store. Most call read() once to take the
 * first-run path, then edit stored values directly to reach one case: missing or mistyped values,
 * older password forms, a key file that others can read, or a store that is unavailable. The
 * fixture's protector and any second SodiumProtector made on keyPath() share one key file, which
 * is how the tests show that sealed data survive a new protector.
 */
#include "model/settings.h"
#include "platform/posix/sodium_protector.h"
#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::model {

using platform::posix::SodiumProtector;
namespace {

using platform::testing::MemorySettingsBackend;
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // The key file does not exist yet; the tests rely on the first protect call to create it.
    void SetUp() override { m_protector = std::make_unique<SodiumProtector>(keyPath()); }

    [[nodiscard]] std::string keyPath() const { return (m_folder / "keys" / "secret.key").string(); }
    // Every read passes the same rectangle, so a first run stores left 10, top 20, right 300 and
    // bottom 400.
    ReadResult read() { return ReadAllSettings(store, *m_protector, {10, 20, 300, 400}); }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-settings"};
    // Initialised after m_temporaryFolder because members are built in declaration order.
    fs::path m_folder = m_temporaryFolder.path();
    MemorySettingsBackend store;
    std::unique_ptr<SodiumProtector> m_protector;
};

TEST_F(SettingsTest, FirstRunWritesTheInitialValuesAndReadsThem)
{
    const ReadResult result = read();
    EXPECT_TRUE(result.firstRun);
    const Settings &s = result.settings;
    EXPECT_EQ(s.playbackSpeed, 5);
    EXPECT_EQ(s.recordMouse, 1);
    EXPECT_EQ(s.recordKeyboard, 1);
    // 1006 is MacroTypeButton::ProgramList, the initial default macro type.
    EXPECT_EQ(s.defaultMacroType, 1006);
    EXPECT_EQ(s.showProgress, 0);
    EXPECT_EQ(s.repeatType, 1205);
    EXPECT_EQ(s.lastFileName, "Sample Macros.tvx");
    EXPECT_EQ(s.stopHotKey, "Pause");
    // The first run stores the initial empty ports; the "110" and "25" fallbacks apply only when
    // the values are missing later.
    EXPECT_EQ(s.emailPort, "");
    EXPECT_EQ(s.smtpPort, "");
    EXPECT_EQ(s.commentColor, 0x286000u);
    EXPECT_EQ(s.backColor, 0xffffffu);
    EXPECT_EQ(s.window.left, 10);
    EXPECT_EQ(s.window.bottom, 400);
    // The first-run write protected both empty passwords, so the flag was written as 1.
    EXPECT_EQ(store.values.at("Encrypted").number, 1);
    // The sample file name is stored as empty text, yet it is read back as the sample name.
    EXPECT_EQ(store.values.at("Last File Name").bytes, "");
    // The passwords are stored protected even when empty.
    EXPECT_EQ(store.values.at("Secure Password").kind, StoredValue::Kind::Binary);
    EXPECT_EQ(store.values.at("EmailPwd").kind, StoredValue::Kind::Binary);
    // The first read stored "Playback Speed", so the second read is not a first run.
    EXPECT_FALSE(read().firstRun);
}

TEST_F(SettingsTest, MissingSingleValuesTakeTheirMissingDefaultAndAreStored)
{
    read();
    store.values.erase("EmailPort");
    store.values.erase("SMTPPort");
    store.values.erase("Record Mouse");
    store.values.erase("RepeatType");
    store.values.erase("Bottom");
    const ReadResult result = read();
    EXPECT_FALSE(result.firstRun);
    EXPECT_EQ(result.settings.emailPort, "110");
    EXPECT_EQ(result.settings.smtpPort, "25");
    // A missing value gets the read's fallback, -1, not the Settings initial value of 1.
    EXPECT_EQ(result.settings.recordMouse, -1);
    EXPECT_EQ(result.settings.repeatType, 1205);
    EXPECT_EQ(result.settings.window.bottom, -1);
    EXPECT_EQ(store.values.at("EmailPort").bytes, "110");
    // Fallbacks are written back with their own kind: text for the port, a number for the switch.
    EXPECT_EQ(store.values.at("Record Mouse").number, -1);
}

TEST_F(SettingsTest, DeletingPlaybackSpeedMakesTheNextStartAFirstRun)
{
    Settings changed = read().settings;
    changed.recordMouse = 0;
    changed.emailServer = "pop.example.org";
    changed.playbackSpeed = 9;
    // The report converts to its `durable` flag.
    ASSERT_TRUE(WriteAllSettings(store, *m_protector, changed, {1, 2, 3, 4}, "/opt/tavrik/tavrik"));
    store.values.erase("Playback Speed");
    const ReadResult result = read();
    EXPECT_TRUE(result.firstRun);
    // Deleting the probe rewrites the whole table from initial values, so the saved 9, the 0 and
    // the server name are all lost.
    EXPECT_EQ(result.settings.playbackSpeed, 5);
    EXPECT_EQ(result.settings.recordMouse, 1);
    EXPECT_EQ(result.settings.emailServer, "");
}

TEST_F(SettingsTest, EmptyHotKeyAndServerTextsTakeTheirStandIns)
{
    read();
    store.values["Macro Stop Hot Key"] = StoredValue::Text("");
    store.values["EmailServer"] = StoredValue::Text("mail.example.org");
    store.values["SMTPServer"] = StoredValue::Text("");
    const Settings s = read().settings;
    EXPECT_EQ(s.stopHotKey, "Pause");
    // An empty SMTP server takes the mail server's name in memory.
    EXPECT_EQ(s.smtpServer, "mail.example.org");
}

TEST_F(SettingsTest, NumbersStoredAsTextAreRead)
{
    read();
    store.values["Repeat Count"] = StoredValue::Text("7");
    store.values["BackColor"] = StoredValue::Text("4294967295");
    store.values["Record Keyboard"] = StoredValue::Text("yes");
    const Settings s = read().settings;
    EXPECT_EQ(s.repeatCount, 7);
    // Text above INT32_MAX wraps to -1, and the cast back restores 0xffffffff.
    EXPECT_EQ(s.backColor, 0xffffffffu);
    // Text that does not parse counts as missing, so the fallback -1 is returned and stored.
    EXPECT_EQ(s.recordKeyboard, -1);
}

TEST_F(SettingsTest, WriteAllStoresEverythingWithPathLastAndTheSampleFileEmpty)
{
    Settings s = read().settings;
    s.lastFileName = "Sample Macros.tvx";
    s.activationHotKey = "Ctrl + Alt + T";
    // Cleared so that back() reflects only this write.
    store.writeOrder.clear();
    ASSERT_TRUE(WriteAllSettings(store, *m_protector, s, {5, 6, 700, 800}, "/opt/tavrik/tavrik"));
    EXPECT_EQ(store.writeOrder.back(), "Path");
    EXPECT_EQ(store.values.at("Path").bytes, "/opt/tavrik/tavrik");
    EXPECT_EQ(store.values.at("Last File Name").bytes, "");
    EXPECT_EQ(store.values.at("Right").number, 700);
    EXPECT_EQ(store.values.at("Activation Hot Key").bytes, "Ctrl + Alt + T");
    // Only WriteAllSettings flushes; the reads before it never did.
    EXPECT_EQ(store.flushes, 1);

    s.lastFileName = "/home/u/work.tvx";
    ASSERT_TRUE(WriteAllSettings(store, *m_protector, s, {5, 6, 700, 800}, "/opt/tavrik/tavrik"));
    // A real file name is stored and read back unchanged.
    EXPECT_EQ(read().settings.lastFileName, "/home/u/work.tvx");
}

TEST_F(SettingsTest, PasswordsAreNeverStoredInTheClearAndReadBack)
{
    Settings s = read().settings;
    s.securePassword = "open sesame";
    s.emailPassword = "mail secret";
    ASSERT_TRUE(WriteAllSettings(store, *m_protector, s, {}, "/p"));
    const std::string &secure = store.values.at("Secure Password").bytes;
    EXPECT_EQ(store.values.at("Secure Password").kind, StoredValue::Kind::Binary);
    EXPECT_EQ(secure.find("open sesame"), std::string::npos);
    EXPECT_EQ(store.values.at("EmailPwd").bytes.find("mail secret"), std::string::npos);

    // A fresh protector on the same key path reads the data back, so the key persists in its file.
    SodiumProtector later(keyPath());
    const Settings back = ReadAllSettings(store, later, {}).settings;
    EXPECT_EQ(back.securePassword, "open sesame");
    EXPECT_EQ(back.emailPassword, "mail secret");

    struct stat info { };
    ASSERT_EQ(::stat(keyPath().c_str(), &info), 0);
    // The key file must give no access to group or others.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(SettingsTest, UndecryptableOrSwappedPasswordsReadAsEmpty)
{
    Settings s = read().settings;
    s.securePassword = "one";
    s.emailPassword = "two";
    ASSERT_TRUE(WriteAllSettings(store, *m_protector, s, {}, "/p"));

    // Another user's key (a store copied elsewhere).
    SodiumProtector stranger((m_folder / "other" / "secret.key").string());
    ASSERT_TRUE(stranger.protect("x", "y")); // makes its key
    MemorySettingsBackend copy = store;
    // That key did not seal the copied data, so the password reads as empty.
    EXPECT_EQ(ReadAllSettings(copy, stranger, {}).settings.securePassword, "");

    // A value moved to the other name, and a damaged value.
    std::swap(store.values.at("Secure Password"), store.values.at("EmailPwd"));
    // After the swap each name holds data sealed under the other name, and the mail value is also
    // damaged; both must read as empty.
    store.values.at("EmailPwd").bytes.back() ^= 1;
    SodiumProtector same(keyPath());
    const Settings back = ReadAllSettings(store, same, {}).settings;
    EXPECT_EQ(back.securePassword, "");
    EXPECT_EQ(back.emailPassword, "");
}

TEST_F(SettingsTest, KeyFileOpenToOthersIsNotTrusted)
{
    ASSERT_TRUE(m_protector->protect("Secure Password", "x"));
    // Opens the key file for reading by group and others.
    ASSERT_EQ(::chmod(keyPath().c_str(), 0644), 0);
    SodiumProtector careless(keyPath());
    // A protector refuses a key file that others can read, so protect fails.
    EXPECT_FALSE(careless.protect("Secure Password", "x"));
}

TEST_F(SettingsTest, OlderScrambledPasswordsAreReadAndWrittenBackProtected)
{
    read();
    store.values["Secure Password"] = StoredValue::Text(ScrambleSecurePassword("legacy"));
    store.values["EmailPwd"] = StoredValue::Text(ScrambleEmailPassword("mailpw"));
    // Flag 1 marks the older mail password as scrambled.
    store.values["Encrypted"] = StoredValue::Number(1);
    Settings s = read().settings;
    EXPECT_EQ(s.securePassword, "legacy");
    EXPECT_EQ(s.emailPassword, "mailpw");
    // Guards against scrambling that changes nothing, which would let the read checks pass
    // trivially.
    EXPECT_NE(ScrambleSecurePassword("legacy"), "legacy");

    ASSERT_TRUE(WriteAllSettings(store, *m_protector, s, {}, "/p"));
    // The successful write replaces both older forms with protected data.
    EXPECT_EQ(store.values.at("Secure Password").kind, StoredValue::Kind::Binary);
    EXPECT_EQ(store.values.at("EmailPwd").kind, StoredValue::Kind::Binary);
    EXPECT_EQ(read().settings.securePassword, "legacy");

    // "Encrypted" 0: the older mail password was plain text.
    store.values["EmailPwd"] = StoredValue::Text("plainpw");
    store.values["Encrypted"] = StoredValue::Number(0);
    // With the flag at 0 the stored text is taken as it is.
    EXPECT_EQ(read().settings.emailPassword, "plainpw");
}

TEST_F(SettingsTest, UnusableKeyKeepsEachPasswordInItsPreviousFormAndSaysSo)
{
    read();
    ASSERT_TRUE(m_protector->protect("Secure Password", "x")); // makes the key file
    ASSERT_EQ(::chmod(keyPath().c_str(), 0644), 0);
    // Every protect call through this protector fails.
    SodiumProtector careless(keyPath());

    // Each case is one previous form of the mail password together with the flag that goes with
    // it.
    const struct {
        const char *name;
        StoredValue stored;
        int32_t encrypted;
    } cases[] = {
        {"plain older form", StoredValue::Text("plainpw"), 0},
        {"scrambled older form", StoredValue::Text(ScrambleEmailPassword("mailpw")), 1},
        {"protected form", StoredValue::Binary("sealed-bytes"), 1},
    };
    for (const auto &c : cases) {
        store.values["EmailPwd"] = c.stored;
        store.values["Encrypted"] = StoredValue::Number(c.encrypted);
        Settings s = ReadAllSettings(store, careless, {}).settings;
        // Changing the password forces a write attempt that must fail.
        s.emailPassword = "changed";
        const WriteReport report = WriteAllSettings(store, careless, s, {}, "/p");
        EXPECT_TRUE(report.durable) << c.name;
        EXPECT_TRUE(report.passwordsKept) << c.name;
        EXPECT_EQ(store.values.at("EmailPwd").kind, c.stored.kind) << c.name;
        EXPECT_EQ(store.values.at("EmailPwd").bytes, c.stored.bytes) << c.name;
        // The flag was not rewritten, so it still matches the kept form.
        EXPECT_EQ(store.values.at("Encrypted").number, c.encrypted) << c.name << ": the flag claims another form";
    }
    // The older plain password still reads as itself after the failed save.
    store.values["EmailPwd"] = StoredValue::Text("plainpw");
    store.values["Encrypted"] = StoredValue::Number(0);
    Settings s = ReadAllSettings(store, careless, {}).settings;
    // The failed write must leave the flag at 0; otherwise the next read would unscramble the
    // plain password.
    ASSERT_TRUE(WriteAllSettings(store, careless, s, {}, "/p").passwordsKept);
    EXPECT_EQ(ReadAllSettings(store, careless, {}).settings.emailPassword, "plainpw");

    // With a usable key both are written protected and nothing is reported.
    const WriteReport good = WriteAllSettings(store, *m_protector, s, {}, "/p");
    // With a usable key both passwords are protected and the flag is written as 1.
    EXPECT_FALSE(good.passwordsKept);
    EXPECT_EQ(store.values.at("Encrypted").number, 1);
}

TEST_F(SettingsTest, UnavailableStoreRunsOnInitialValuesAndWritesNothing)
{
    // The store cannot be used, so ensureKey fails.
    store.available = false;
    const ReadResult result = read();
    EXPECT_EQ(result.settings.playbackSpeed, 5);
    EXPECT_EQ(result.settings.stopHotKey, "Pause");
    // Nothing is written, not even fallbacks.
    EXPECT_TRUE(store.values.empty());
    // Nothing was flushed, so the report converts to false.
    EXPECT_FALSE(WriteAllSettings(store, *m_protector, result.settings, {}, "/p"));
    EXPECT_TRUE(store.values.empty());
}

} // namespace
} // namespace tavrik::model
