/*
 * Tests the document against in-memory settings, scripted message boxes, counting triggers and
 * fake dialogs, with macro files in a temporary folder. DocumentFixture's make() builds and binds
 * a fresh document that replaces the previous one, and the boxes and dialogs share state across
 * documents, so counts of shown boxes add up within a test. The fake boxes and the hot-key dialog
 * run callbacks while they are up, which lets the hand-over tests act while a held dialog is open.
 * The tests cover start-up loads, hand-overs, the single-instance lock, a run of one macro, an
 * unusable password key and the sample copy.
 */
#include "model/tavrik_document.h"

#include "platform/testing/memory_settings_backend.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include "platform/testing/file_text.h"

#include <filesystem>
#include <functional>

namespace tavrik::model {
namespace {

namespace fs = std::filesystem;

// Keeps values as they are: enough for a document that is only read and written back.
class PlainProtector final : public platform::PasswordProtector {
public:
    // Returns each value unchanged, so settings round-trip and writeSettings never reports kept
    // passwords.
    std::optional<std::string> protect(std::string_view, std::string_view clear) override { return std::string(clear); }
    std::optional<std::string> unprotect(std::string_view, std::string_view data) override { return std::string(data); }
};

// playing is what busy() sees through RunInProgress, which stands in for a playback that takes no
// hold.
class CountingTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override { ++armed; }
    void DisarmTriggers() override { ++disarmed; }
    void PlayRow(size_t row) override { played.push_back(row); }
    [[nodiscard]] bool RunInProgress() const override { return playing; }
    int armed = 0;
    int disarmed = 0;
    std::vector<size_t> played;
    bool playing = false;
};

// No key can be had: every password keeps its stored form.
class NoKeyProtector final : public platform::PasswordProtector {
public:
    // Both directions fail, so every write reports passwordsKept and the stored form is left as it
    // was.
    std::optional<std::string> protect(std::string_view, std::string_view) override { return std::nullopt; }
    std::optional<std::string> unprotect(std::string_view, std::string_view) override { return std::nullopt; }
};

// One object serves as both the dialogs and the window actions. askNewHotKey runs onAsk while the
// HeldDialogs hold is alive, then answers with hotKey.
class NoDialogs final : public CommandDialogs, public WindowActions {
public:
    bool askSecurePassword() override { return false; }
    std::optional<std::string> askNewHotKey(std::string_view) override
    {
        if (onAsk)
            onAsk();
        return hotKey;
    }
    std::function<void()> onAsk;
    std::optional<std::string> hotKey;
    std::optional<std::string> chooseFileToOpen(std::string_view) override { return std::nullopt; }
    std::optional<std::string> chooseFileToSaveAs() override { return std::nullopt; }
    void hideWindow() override { }
    void setTrayPicture(TrayPicture) override { }
};

class TavrikDocumentTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the backends, protector and instance exist before
    // the document that refers to them.
    TavrikDocumentTest()
        : m_instance(""),
          m_document({m_preferences, m_profile, m_protector, m_instance, {}, "/opt/tavrik", "/opt/tavrik/tavrik"})
    { }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-document"};
    // Declared after m_temporaryFolder, so the folder exists when its path is read.
    fs::path m_folder = m_temporaryFolder.path();
    platform::testing::MemorySettingsBackend m_preferences;
    platform::testing::MemorySettingsBackend m_profile;
    PlainProtector m_protector;
    platform::posix::SingleInstance m_instance;
    TavrikDocument m_document;
};

TEST_F(TavrikDocumentTest, ListCommandsWorkOnTheDocumentsOwnListAndSettings)
{
    // The empty memory backend makes this a first run; the second read finds what the first
    // stored.
    EXPECT_TRUE(m_document.readSettings({0, 0, 640, 480}));
    EXPECT_FALSE(m_document.readSettings({0, 0, 640, 480})) << "the second read finds the stored values";
    EXPECT_FALSE(m_document.commandsBound());

    CountingTriggers triggers;
    NoDialogs views;
    platform::testing::ScriptedMessageBoxes boxes;
    // The same fake is passed as the dialogs and as the window actions.
    m_document.bindCommands(triggers, views, views, boxes);
    ASSERT_TRUE(m_document.commandsBound());
    // The commands work on the document's own list, not on a copy.
    EXPECT_EQ(&m_document.commands().list(), &m_document.list());
    EXPECT_EQ(&m_document.triggers(), &triggers);

    // A saved file becomes the last file name of the stored settings.
    const std::string file = (m_folder / "work.tvx").string();
    m_document.list().setFileName(file);
    ASSERT_TRUE(m_document.commands().save());
    // writeSettings copies the saved list's file name into "Last File Name", checked below.
    ASSERT_TRUE(m_document.writeSettings({0, 0, 640, 480}));
    const std::optional<platform::StoredValue> stored = m_preferences.read("Last File Name");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bytes, file);
    EXPECT_TRUE(boxes.shown.empty());
}

// A document bound to fakes, over files in a scratch folder.
class DocumentFixture : public ::testing::Test {
protected:
    // m_folder is declared before m_instance, so the instance's folder path can be built here; the
    // folders themselves are made in the body.
    DocumentFixture() : m_instance((m_folder / "run").string())
    {
        fs::create_directories(m_folder / "program");
        fs::create_directories(m_folder / "run");
    }

    // Assigning m_document destroys the previous document, so a reference returned by an earlier
    // make() must not be used after the next one. The sample folder is set before binding, as
    // setSampleFolder asserts.
    TavrikDocument &make(
        CommandLine commandLine = {}, platform::PasswordProtector *protector = nullptr, std::string sampleFolder = {})
    {
        m_document = std::make_unique<TavrikDocument>(
            DocumentServices{m_preferences, m_profile, protector != nullptr ? *protector : m_protector, m_instance,
                std::move(commandLine), (m_folder / "program").string(), "/opt/tavrik/tavrik"});
        if (!sampleFolder.empty())
            m_document->setSampleFolder(std::move(sampleFolder));
        m_document->bindCommands(m_triggers, m_views, m_views, m_boxes);
        return *m_document;
    }

    // A macro file with one program macro per description.
    std::string writeList(const std::string &name, const std::vector<std::string> &descriptions)
    {
        macros::MacroList list;
        for (const std::string &description : descriptions) {
            auto row = std::make_unique<macros::MacroRow>();
            row->record->trigger = "Ctrl + " + description;
            row->record->programs = std::make_unique<std::vector<macros::CCmd>>();
            row->typeText = "Program";
            row->description = description;
            list.append(std::move(row));
        }
        const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : m_folder / name;
        EXPECT_TRUE(macros::SaveMacroFile(list, path.string()));
        return path.string();
    }

    // Reads whichever document the last make() built.
    [[nodiscard]] std::vector<std::string> descriptions() const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < m_document->list().size(); ++i)
            out.push_back(m_document->list().row(i).description);
        return out;
    }

    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-document"};
    fs::path m_folder = m_temporaryFolder.path();
    platform::testing::MemorySettingsBackend m_preferences;
    platform::testing::MemorySettingsBackend m_profile;
    PlainProtector m_protector;
    platform::posix::SingleInstance m_instance;
    CountingTriggers m_triggers;
    NoDialogs m_views;
    platform::testing::ScriptedMessageBoxes m_boxes;
    std::unique_ptr<TavrikDocument> m_document;
};

using HandOverTest = DocumentFixture;

TEST_F(HandOverTest, WaitsWhileADialogOrAPlaybackHoldsTheList)
{
    TavrikDocument &document = make();
    const std::string first = writeList("first.tvx", {"A", "B", "C"});
    const std::string second = writeList("second.tvx", {"X", "Y"});
    ASSERT_EQ(document.openAtStartUp(first).status, macros::LoadStatus::Loaded);

    // Delete's question is up when the second instance hands its file over: Yes deletes
    // row 1 of the list the question was about, and only then does the file change hands.
    HandOverOutcome during = HandOverOutcome::None;
    // The callback runs while Delete's question box, and so its hold, is up, so applyHandOver can
    // only answer Held.
    m_boxes.onShow = [&] {
        document.receiveHandOver(second);
        during = document.applyHandOver();
    };
    m_boxes.answers = {platform::MessageAnswer::Yes};
    ASSERT_TRUE(document.commands().deleteMacro(1));
    m_boxes.onShow = nullptr;
    EXPECT_EQ(during, HandOverOutcome::Held);
    // Yes deleted row 1 of the first list, A B C, leaving A and C, before any file change.
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(document.applyHandOver(), HandOverOutcome::Opened);
    EXPECT_EQ(document.list().fileName(), second);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"X", "Y"}));
    // No trace of the first list's "Ctrl + A" trigger is left in the list that replaced it.
    EXPECT_EQ(macros::MacroFileText(document.list()).find("Ctrl + A"), std::string::npos);

    // Copy's New Hot Key dialog: the copy lands in the list it was made from.
    m_views.hotKey = "Ctrl + N";
    // first is handed over while Copy's hot-key dialog holds the list; it stays pending past this
    // block.
    m_views.onAsk = [&] {
        document.receiveHandOver(first);
        during = document.applyHandOver();
    };
    ASSERT_TRUE(document.commands().copyMacro(0));
    m_views.onAsk = nullptr;
    EXPECT_EQ(during, HandOverOutcome::Held);
    // The copy of row 0 was appended to the second list, X Y, giving X Y X.
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"X", "Y", "X"}));

    // A playback, the wizard or a recording: held until they end.
    m_triggers.playing = true;
    EXPECT_EQ(document.applyHandOver(), HandOverOutcome::Held);
    m_triggers.playing = false;
    {
        // The hold lasts until the end of this block, standing in for the wizard or a recording.
        const DocumentHold wizard = document.hold();
        EXPECT_TRUE(document.busy());
        EXPECT_EQ(document.applyHandOver(), HandOverOutcome::Held);
    }
    EXPECT_FALSE(document.busy());
    EXPECT_TRUE(document.handOverPending());
    // With nothing holding, the name kept since the Copy dialog is finally applied.
    EXPECT_EQ(document.applyHandOver(), HandOverOutcome::Opened);
    EXPECT_EQ(document.list().fileName(), first);
    EXPECT_FALSE(document.handOverPending());
    // Once applied, nothing is pending, so a further call reports None.
    EXPECT_EQ(document.applyHandOver(), HandOverOutcome::None);
}

TEST_F(HandOverTest, TheOpenFileIsNotReloadedAndAFileThatFailsIsNotTaken)
{
    TavrikDocument &document = make();
    const std::string mine = writeList("mine.tvx", {"A"});
    ASSERT_EQ(document.openAtStartUp(mine).status, macros::LoadStatus::Loaded);
    // An unsaved change that a reload would lose.
    document.list().row(0).description = "changed, not saved";

    // The same file, also by another spelling of its path, or a start that named no file.
    for (const std::string &name : {mine, (m_folder / "." / "mine.tvx").string(), std::string()}) {
        document.receiveHandOver(name);
        EXPECT_EQ(document.applyHandOver(), HandOverOutcome::AlreadyOpen) << name;
        EXPECT_EQ(descriptions(), (std::vector<std::string>{"changed, not saved"})) << name;
    }

    const std::string text = (m_folder / "notes.tvx").string();
    platform::testing::WriteFileText(text, "not a macro file\n");
    // A text file under a macro extension, and a name that does not exist, both leave the open
    // list and its name in place.
    for (const std::string &name : {text, (m_folder / "notes.txt").string()}) {
        document.receiveHandOver(name);
        EXPECT_EQ(document.applyHandOver(), HandOverOutcome::Ignored) << name;
        EXPECT_EQ(document.list().fileName(), mine) << name;
        EXPECT_EQ(descriptions(), (std::vector<std::string>{"changed, not saved"})) << name;
    }
    // The failed hand-over wrote nothing over the file it could not read.
    EXPECT_EQ(platform::testing::ReadFileText(text), "not a macro file\n");
    // The macro file that is none is reported as File > Open reports it.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    EXPECT_NE(m_boxes.shown[0].text.find(text), std::string::npos);
}

TEST_F(HandOverTest, TheOpenListIsWrittenBeforeAnotherFileTakesItsPlace)
{
    TavrikDocument &document = make();
    const std::string mine = writeList("mine.tvx", {"A", "B"});
    const std::string other = writeList("other.tvx", {"X"});
    ASSERT_EQ(document.openAtStartUp(mine).status, macros::LoadStatus::Loaded);
    // Changes row 1 of mine without saving, so the check below shows that the hand-over wrote it.
    document.list().row(1).description = "changed, not saved";

    document.receiveHandOver(other);
    EXPECT_EQ(document.applyHandOver(), HandOverOutcome::Opened);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"X"}));
    macros::MacroList back;
    // Reloads mine from disk with an empty sample folder to see what the hand-over wrote.
    ASSERT_TRUE(macros::LoadMacroFile(back, mine, "").ok());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.row(1).description, "changed, not saved");
}

TEST_F(DocumentFixture, ASecondStartHandsOverWhatItWasGivenOrSaysWhyItCannot)
{
    platform::posix::SingleInstance running((m_folder / "run").string());
    // This instance takes the lock first, so the document's own check finds another instance
    // running.
    ASSERT_EQ(running.check(), platform::posix::InstanceState::First);
    TavrikDocument &document = make();
    // A second instance hands the name to the first one, reads nothing and says nothing.
    for (const std::string &name : {std::string("/home/u/other.tvx"), std::string()}) {
        EXPECT_EQ(document.startInstance(name).outcome, InstanceStart::Outcome::HandedOver) << name;
        EXPECT_EQ(running.takeHandOver(), name);
    }
    EXPECT_TRUE(m_boxes.shown.empty());
    // A hand-over reads no settings and loads no list, and shows no box.
    EXPECT_TRUE(document.list().empty());

    // A lock that cannot be had at all (a link in its place) ends the start with the reason.
    fs::create_directories(m_folder / "other run");
    // A symbolic link named "Tavrik is Running", pointing at a path that does not exist, blocks
    // the lock.
    fs::create_symlink(m_folder / "nowhere", m_folder / "other run" / "Tavrik is Running");
    platform::posix::SingleInstance linked((m_folder / "other run").string());
    // Built without bindCommands: startInstance needs no commands or boxes.
    TavrikDocument refused(DocumentServices{
        m_preferences, m_profile, m_protector, linked, {}, (m_folder / "program").string(), "/opt/tavrik/tavrik"});
    const InstanceStart start = refused.startInstance("/home/u/x.tvx");
    EXPECT_EQ(start.outcome, InstanceStart::Outcome::Refused);
    EXPECT_TRUE(start.message.starts_with("Tavrik cannot make sure that it runs only once")) << start.message;
    EXPECT_NE(start.detail.find("Tavrik is Running"), std::string::npos) << start.detail;
    // The lock did not follow the link and create its target.
    EXPECT_FALSE(fs::exists(m_folder / "nowhere"));
}

TEST_F(DocumentFixture, StartUpLoadThatFailsLeavesAnEmptyUntitledList)
{
    TavrikDocument &document = make();
    const std::string text = (m_folder / "notes.tvx").string();
    platform::testing::WriteFileText(text, "not a macro file\n");
    // The text file is Incompatible, so the list is emptied and renamed Untitled.
    EXPECT_EQ(document.openAtStartUp(text).status, macros::LoadStatus::Incompatible);
    EXPECT_EQ(document.list().fileName(), macros::kUntitledName);
    EXPECT_TRUE(document.list().empty());
    // An empty Untitled list saves nothing, so the unreadable file keeps its text.
    document.commands().saveAtShutDown(); // nothing to save, nothing written over the file
    EXPECT_EQ(platform::testing::ReadFileText(text), "not a macro file\n");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    // The box joins the incompatible-file text, a blank line, and the file name with its first
    // line.
    EXPECT_EQ(m_boxes.shown[0].text,
        std::string(macros::kIncompatibleFileText) + "\n\nThe file \"" + text +
            "\" is not a Tavrik macro file (line 1: \"not a macro file\").");
}

TEST_F(DocumentFixture, StartUpNamesAMissingFileButNotAListThatWasNeverSaved)
{
    TavrikDocument &document = make();
    const std::string gone = (m_folder / "gone.tvx").string();
    EXPECT_EQ(document.openAtStartUp(gone).status, macros::LoadStatus::CannotOpen);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(
        m_boxes.shown[0].text, "Tavrik was not able to open \"" + gone + "\" for reading.\n\nThere is no such file.");

    // The never-saved Untitled list fails to open too, but adds no box: the count stays at one.
    EXPECT_EQ(document.openAtStartUp(std::string(macros::kUntitledName)).status, macros::LoadStatus::CannotOpen);
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(document.list().fileName(), macros::kUntitledName);

    // A run of one macro tells only that it found no macro to run.
    CommandLine run;
    run.runTrigger = "Ctrl + K";
    // Replaces the document; m_boxes is shared, so the count carries over from above.
    TavrikDocument &runner = make(run);
    EXPECT_EQ(runner.openAtStartUp(gone).status, macros::LoadStatus::CannotOpen);
    // A run of one macro adds no box for the missing file.
    EXPECT_EQ(m_boxes.shown.size(), 1u);
}

// A file named on the command line that is not there yet is a new list of that name, as
// an editor opens a new document: no error, a notice instead, and the file is made only
// when the list has something to keep. The last file of the settings, and a name in a
// folder that does not exist, are still errors.
TEST_F(DocumentFixture, ANamedFileThatIsNotThereYetIsANewList)
{
    TavrikDocument &document = make();
    const std::string fresh = (m_folder / "fresh.tvx").string();
    // Named, missing, and in an existing folder: CannotOpen, yet no box, the list keeps the name,
    // and a notice is set.
    EXPECT_EQ(document.openAtStartUp(fresh, nullptr, true).status, macros::LoadStatus::CannotOpen);
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(document.list().fileName(), fresh);
    EXPECT_TRUE(document.list().empty());
    EXPECT_EQ(document.startUpNotice(), NewListText(fresh));
    EXPECT_EQ(document.startUpNotice(),
        "There is no file \"" + fresh +
            "\" yet: this is a new, empty macro list that will be saved there when it has macros.");
    document.commands().saveAtShutDown();
    // An empty new list makes no file at shut-down.
    EXPECT_FALSE(fs::exists(fresh)) << "an empty new list made its file";

    const std::string lost = (m_folder / "no-such-folder" / "lost.tvx").string();
    (void)document.openAtStartUp(lost, nullptr, true);
    EXPECT_EQ(document.startUpNotice(), "");
    EXPECT_EQ(document.list().fileName(), macros::kUntitledName);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");

    (void)document.openAtStartUp(fresh, nullptr, false); // the settings' last file
    EXPECT_EQ(document.startUpNotice(), "");
    EXPECT_EQ(m_boxes.shown.size(), 2u);

    CommandLine run;
    run.runTrigger = "Ctrl + K";
    TavrikDocument &runner = make(run);
    (void)runner.openAtStartUp(fresh, nullptr, true);
    EXPECT_EQ(runner.startUpNotice(), "");
    EXPECT_EQ(runner.list().fileName(), macros::kUntitledName);
}

TEST_F(DocumentFixture, ARunOfOneMacroChangesNoSettingsAndSavesNothing)
{
    const std::string mine = writeList("mine.tvx", {"A"});
    const std::string before = platform::testing::ReadFileText(mine);
    {
        // A normal run stores settings with mine as the last file; the document remains in
        // m_document after this block.
        TavrikDocument &document = make();
        (void)document.readSettings({0, 0, 640, 480});
        (void)document.openAtStartUp(mine);
        ASSERT_TRUE(document.writeSettings({0, 0, 640, 480}));
    }
    // Every stored value as one text, to compare before and after.
    const auto storedText = [this] {
        std::string text;
        for (const auto &[name, value] : m_preferences.values)
            text += name + "=" + std::to_string(static_cast<int>(value.kind)) + ":" + std::to_string(value.number) +
                ":" + value.bytes + "\n";
        return text;
    };
    const std::string stored = storedText();

    CommandLine run;
    run.runTrigger = "Ctrl + Missing";
    // The file does not exist, so the open fails and the list becomes Untitled.
    run.fileName = (m_folder / "gone.tvx").string();
    TavrikDocument &document = make(run);
    (void)document.readSettings({5, 5, 50, 50});
    (void)document.openAtStartUp(*run.fileName); // fails: the list becomes Untitled
    // The empty report converts to false: nothing was written.
    EXPECT_FALSE(document.writeSettings({5, 5, 50, 50}));
    document.commands().saveAtShutDown();
    EXPECT_EQ(storedText(), stored);
    // The last file is still mine, not the Untitled name this run ended with.
    EXPECT_EQ(m_preferences.values.at("Last File Name").bytes, mine);
    EXPECT_EQ(platform::testing::ReadFileText(mine), before);
}

TEST_F(DocumentFixture, AnUnusableKeyIsReportedOnceAndThePasswordKeepsItsForm)
{
    NoKeyProtector noKey;
    TavrikDocument &document = make({}, &noKey);
    // A password stored in clear, with Encrypted 0, read back as is.
    m_preferences.values["EmailPwd"] = platform::StoredValue::Text("plainpw");
    m_preferences.values["Encrypted"] = platform::StoredValue::Number(0);
    (void)document.readSettings({0, 0, 640, 480});
    EXPECT_EQ(document.settings().emailPassword, "plainpw");
    EXPECT_TRUE(document.writeSettings({0, 0, 640, 480}).passwordsKept);
    // Both writes keep the password, yet only the first shows a box.
    EXPECT_TRUE(document.writeSettings({0, 0, 640, 480}).passwordsKept);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    EXPECT_NE(m_boxes.shown[0].text.find("passwords saved before are kept"), std::string::npos);
    // The password and its Encrypted flag are stored as they were before.
    EXPECT_EQ(m_preferences.values.at("EmailPwd").bytes, "plainpw");
    EXPECT_EQ(m_preferences.values.at("Encrypted").number, 0);
}

TEST_F(DocumentFixture, SamplesAreCopiedToTheUsersFolderOnFirstUseAndOpenedThere)
{
    const fs::path shipped = writeList("program/Sample Macros.tvx", {"one", "two"});
    // The shipped file is read-only for everyone, and its folder cannot be written to.
    fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(m_folder / "program", fs::perms::owner_read | fs::perms::owner_exec);
    // A nested folder that does not exist yet, so the copy must make it.
    const fs::path user = m_folder / "data" / "Quorvane" / "Tavrik";
    TavrikDocument &document = make({}, nullptr, user.string());

    ASSERT_EQ(document.openAtStartUp(std::string(macros::kSampleMacrosName)).status, macros::LoadStatus::Loaded);
    // The list keeps the bare sample name, not the path of the copy.
    EXPECT_EQ(document.list().fileName(), macros::kSampleMacrosName);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"one", "two"}));
    ASSERT_TRUE(fs::exists(user / "Sample Macros.tvx"));

    // Saved in the user's copy; the program folder is only read.
    document.list().row(0).description = "mine now";
    // This save succeeds only because the copy got owner write added when it was made.
    EXPECT_TRUE(document.commands().save());
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_NE(platform::testing::ReadFileText(user / "Sample Macros.tvx").find("mine now"), std::string::npos);
    EXPECT_EQ(platform::testing::ReadFileText(shipped).find("mine now"), std::string::npos);

    // The next start opens the user's copy, changes and all.
    TavrikDocument &again = make({}, nullptr, user.string());
    (void)again.openAtStartUp(std::string(macros::kSampleMacrosName));
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"mine now", "two"}));
    // Gives the owner back full access to the program folder, which this test removed.
    fs::permissions(m_folder / "program", fs::perms::owner_all);
}

} // namespace
} // namespace tavrik::model
