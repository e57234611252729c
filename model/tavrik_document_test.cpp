#include "model/tavrik_document.h"

#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tavrik::model {
namespace {

namespace fs = std::filesystem;

// Keeps values as they are: enough for a document that is only read and written back.
class PlainProtector final : public platform::PasswordProtector {
public:
    std::optional<std::string> protect(std::string_view, std::string_view clear) override { return std::string(clear); }
    std::optional<std::string> unprotect(std::string_view, std::string_view data) override { return std::string(data); }
};

class CountingTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override { ++armed; }
    void DisarmTriggers() override { ++disarmed; }
    void PlayRow(size_t row) override { played.push_back(row); }
    int armed = 0;
    int disarmed = 0;
    std::vector<size_t> played;
};

class NoDialogs final : public CommandDialogs, public WindowActions {
public:
    bool askSecurePassword() override { return false; }
    std::optional<std::string> askNewHotKey(std::string_view) override { return std::nullopt; }
    std::optional<std::string> chooseFileToOpen(std::string_view) override { return std::nullopt; }
    std::optional<std::string> chooseFileToSaveAs() override { return std::nullopt; }
    void hideWindow() override { }
    void setTrayPicture(TrayPicture) override { }
};

class TavrikDocumentTest : public ::testing::Test {
protected:
    TavrikDocumentTest()
        : m_instance(""),
          m_document({m_preferences, m_profile, m_protector, m_instance, {}, "/opt/tavrik", "/opt/tavrik/tavrik"})
    { }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-document"};
    fs::path m_folder = m_temporaryFolder.path();
    platform::testing::MemorySettingsBackend m_preferences;
    platform::testing::MemorySettingsBackend m_profile;
    PlainProtector m_protector;
    platform::posix::SingleInstance m_instance;
    TavrikDocument m_document;
};

TEST_F(TavrikDocumentTest, ListCommandsWorkOnTheDocumentsOwnListAndSettings)
{
    EXPECT_TRUE(m_document.readSettings({0, 0, 640, 480}));
    EXPECT_FALSE(m_document.readSettings({0, 0, 640, 480})) << "the second read finds the stored values";
    EXPECT_FALSE(m_document.commandsBound());

    CountingTriggers triggers;
    NoDialogs views;
    platform::testing::ScriptedMessageBoxes boxes;
    m_document.bindCommands(triggers, views, views, boxes);
    ASSERT_TRUE(m_document.commandsBound());
    EXPECT_EQ(&m_document.commands().list(), &m_document.list());
    EXPECT_EQ(&m_document.triggers(), &triggers);

    // A saved file becomes the last file name of the stored settings.
    const std::string file = (m_folder / "work.tvx").string();
    m_document.list().setFileName(file);
    ASSERT_TRUE(m_document.commands().save());
    ASSERT_TRUE(m_document.writeSettings({0, 0, 640, 480}));
    const std::optional<platform::StoredValue> stored = m_preferences.read("Last File Name");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bytes, file);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tavrik::model
