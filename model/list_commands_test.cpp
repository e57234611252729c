/*
 * Tests MacroListCommands against fakes for the trigger engine, the dialogs, the window and the
 * message boxes, with files in a temporary folder. Each test fills the fixture's list, scripts
 * answers ahead of time (message box answers, hot keys, password, file names), calls commands,
 * then checks the list, the boxes shown in order, the trigger calls and the window. Some tests
 * install hooks that run while a box or dialog is up (boxes.onShow, dialogs.onAsk) and change the
 * list mid-command, to check that commands act on the row they asked about. File tests save, copy
 * and reopen real files, so the order of calls within a test matters.
 */
#include "model/list_commands.h"

#include "editor/date_time_formats.h"
#include "macros/macro_file.h"
#include "platform/testing/file_text.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace tavrik::model {
namespace {

using macros::MacroKind;
using macros::MacroList;
using macros::MacroRow;
using macros::MacroState;
using platform::MessageAnswer;
using platform::MessageIcon;
namespace fs = std::filesystem;

// Each call is kept as a string in call order, so tests compare whole sequences such as {"arm",
// "disarm"}; PlayRow records its index, e.g. "play 1".
class RecordingTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override { calls.emplace_back("arm"); }
    void DisarmTriggers() override { calls.emplace_back("disarm"); }
    void PlayRow(size_t row) override { calls.push_back("play " + std::to_string(row)); }
    std::vector<std::string> calls;
};

// Every answer is set by the test before the command runs; the counters and recorded presets and
// titles let tests check what was asked and how often.
class ScriptedDialogs final : public CommandDialogs {
public:
    bool askSecurePassword() override
    {
        ++passwordAsked;
        return passwordAnswer;
    }
    // Records the preset first, so a test can check it even when the answer is Cancel.
    std::optional<std::string> askNewHotKey(std::string_view preset) override
    {
        hotKeyPresets.emplace_back(preset);
        // Runs before the answer is taken, so a change the hook makes to the list happens while
        // the command waits on the dialog.
        if (onAsk)
            onAsk();
        // An empty queue answers as Cancel, the same as a nullopt entry.
        if (hotKeys.empty())
            return std::nullopt;
        std::optional<std::string> answer = hotKeys.front();
        hotKeys.pop_front();
        return answer;
    }
    std::optional<std::string> chooseFileToOpen(std::string_view title) override
    {
        openTitles.emplace_back(title);
        return openAnswer;
    }
    std::optional<std::string> chooseFileToSaveAs() override
    {
        ++saveAsAsked;
        return saveAsAnswer;
    }
    // Null means no progress is shown and the load runs to its end; CancelAtOnce stops it.
    std::unique_ptr<macros::LoadProgress> loadProgress(std::string_view /*fileName*/) override
    {
        return cancelLoads ? std::make_unique<CancelAtOnce>() : nullptr;
    }
    // The user cancels every load as soon as its progress shows.
    struct CancelAtOnce final : macros::LoadProgress {
        // Returns false on its first call, whatever the byte counts, so any load that reports
        // progress stops there.
        bool keepLoading(uint64_t /*bytesRead*/, uint64_t /*fileBytes*/) override { return false; }
    };

    // Runs while the dialog is up, as anything else of the program could.
    std::function<void()> onAsk;
    bool passwordAnswer = false;
    int passwordAsked = 0;
    // Each askNewHotKey call consumes the front entry; a nullopt entry is the user pressing
    // Cancel, e.g. {"Ctrl + B", nullopt, "Ctrl + Q"} accepts, cancels, accepts.
    std::deque<std::optional<std::string>> hotKeys;
    std::vector<std::string> hotKeyPresets;
    std::vector<std::string> openTitles;
    std::optional<std::string> openAnswer;
    std::optional<std::string> saveAsAnswer;
    int saveAsAsked = 0;
    bool cancelLoads = false;
};

// Keeps only the last tray picture; tray stays empty until a command sets one.
class RecordingWindow final : public WindowActions {
public:
    void hideWindow() override { hidden = true; }
    void setTrayPicture(TrayPicture picture) override { tray = picture; }
    bool hidden = false;
    std::optional<TrayPicture> tray;
};

// A hot-key-style macro row with one event, notes and schedule id 7, so the copy test can see that
// notes and the schedule id are not carried over.
std::unique_ptr<MacroRow> RecordedRow(std::string trigger, MacroState state, std::string description = "d")
{
    auto row = std::make_unique<MacroRow>();
    row->record->trigger = std::move(trigger);
    row->record->eventList = std::make_unique<macros::EventList>();
    row->record->eventList->append(macros::MakeEvent(256, 65, 30));
    row->record->notes = "some notes";
    row->record->scheduleId = 7;
    row->state = state;
    row->description = std::move(description);
    row->typeText = "Macro";
    row->date = "January 01, 2026";
    return row;
}

// A program row with a single command and no event list; its state is whatever MacroRow starts
// with.
std::unique_ptr<MacroRow> ProgramRow(std::string trigger)
{
    auto row = std::make_unique<MacroRow>();
    row->record->trigger = std::move(trigger);
    row->record->programs = std::make_unique<std::vector<macros::CCmd>>();
    row->record->programs->push_back({"/usr/bin/xterm", "-e top", 1});
    row->typeText = "Program";
    row->description = "programs";
    return row;
}

class ListCommandsTest : public ::testing::Test {
protected:
    // Starts as Untitled, so the title reads "Untitled - Tavrik" and Save goes through Save As
    // until a test names a file.
    void SetUp() override { list.setFileName(std::string(macros::kUntitledName)); }

    // The texts of every box shown so far, in the order shown.
    [[nodiscard]] std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto &box : boxes.shown)
            texts.push_back(box.text);
        return texts;
    }

    // Declared before folder because members initialize in declaration order and folder reads its
    // path.
    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-list"};
    fs::path folder = m_temporaryFolder.path();
    MacroList list;
    model::Settings settings;
    platform::testing::ScriptedMessageBoxes boxes;
    RecordingTriggers triggers;
    ScriptedDialogs dialogs;
    RecordingWindow window;
    // Declared last since it holds references to the members above; today is fixed so copies get a
    // known date, and the log stays null.
    MacroListCommands commands{
        {list, settings, boxes, triggers, dialogs, window, "/nonexistent", [] { return std::string("May 05, 2026"); }}};
};

// Every selection command without a row shows its own error box and returns false.
TEST_F(ListCommandsTest, CommandsWithoutSelectionShowTheirMessageAndChangeNothing)
{
    list.append(RecordedRow("Ctrl + A", MacroState::Enabled));
    EXPECT_FALSE(commands.deleteMacro(std::nullopt));
    EXPECT_FALSE(commands.toggleMacro(std::nullopt));
    EXPECT_FALSE(commands.copyMacro(std::nullopt));
    EXPECT_FALSE(commands.runMacro(std::nullopt));
    // With one row, index 5 is past the end and is treated like nothing selected.
    EXPECT_FALSE(commands.deleteMacro(5)); // a stale index is no selection either
    const std::vector<std::string> expected = {"Please select a macro to delete",
        "Please select a macro to enable/disable.", "Please select a macro to copy.", "Please select a macro to run",
        "Please select a macro to delete"};
    EXPECT_EQ(shownTexts(), expected);
    // Each of the five boxes is an Error box with the Error icon.
    for (const auto &box : boxes.shown) {
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.icon, MessageIcon::Error);
    }
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.row(0).state, MacroState::Enabled);
    EXPECT_TRUE(triggers.calls.empty());
    EXPECT_FALSE(window.hidden);
}

// The first answer No keeps both rows; the second, Yes, deletes row 0. "arm" comes from
// enterHotKeyMode and "disarm" from the delete leaving hot-key mode.
TEST_F(ListCommandsTest, DeleteAsksAndLeavesHotKeyMode)
{
    list.append(RecordedRow("Ctrl + A", MacroState::Enabled));
    list.append(RecordedRow("Ctrl + B", MacroState::Enabled));
    commands.enterHotKeyMode();
    boxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_FALSE(commands.deleteMacro(0));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(commands.deleteMacro(0));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.row(0).record->trigger, "Ctrl + B");
    EXPECT_EQ(boxes.shown[0].caption, "Question");
    EXPECT_EQ(boxes.shown[0].text, "Are you sure you want to delete this macro?");
    EXPECT_EQ(boxes.shown[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(triggers.calls, (std::vector<std::string>{"arm", "disarm"}));
    EXPECT_FALSE(commands.inHotKeyMode());
    EXPECT_EQ(commands.statusText(), "You have 1 macros");
}

// The macro is secure and secure macros are not being viewed, so the password comes before the
// delete question.
TEST_F(ListCommandsTest, DeletingASecureMacroWhileHiddenAsksForThePasswordFirst)
{
    settings.securePassword = "pw";
    list.append(RecordedRow("Ctrl + S", MacroState::SecureEnabled));
    dialogs.passwordAnswer = false; // wrong password until Cancel
    // A wrong password stops the delete before any box is shown.
    EXPECT_FALSE(commands.deleteMacro(0));
    EXPECT_EQ(dialogs.passwordAsked, 1);
    EXPECT_TRUE(boxes.shown.empty()); // not even the question
    EXPECT_EQ(list.size(), 1u);

    dialogs.passwordAnswer = true;
    // The right password both allows the delete and turns viewing of secure macros on.
    EXPECT_TRUE(commands.deleteMacro(0));
    EXPECT_TRUE(commands.viewingSecureMacros());
    EXPECT_TRUE(list.empty());
}

// With no password set, viewing secure macros asks whether to go on; No keeps them hidden and
// their trigger column empty.
TEST_F(ListCommandsTest, ViewSecureMacrosWithoutPasswordAsksWhetherToGoOn)
{
    list.append(RecordedRow("Ctrl + S", MacroState::SecureDisabled));
    EXPECT_EQ(commands.columnText(0, 0), "");
    boxes.answers = {MessageAnswer::No};
    EXPECT_FALSE(commands.toggleViewSecureMacros());
    EXPECT_EQ(boxes.shown.at(0).text.substr(0, 40), "You have not specified a password yet.  ");
    EXPECT_NE(boxes.shown.at(0).text.find("\n\nWould you like to edit the secure macro anyway?"), std::string::npos);
    EXPECT_EQ(boxes.shown.at(0).caption, "Question");
    boxes.answers = {MessageAnswer::Yes};
    // Yes shows them without the Password dialog; turning the view off again asks nothing, so only
    // two boxes were shown.
    EXPECT_TRUE(commands.toggleViewSecureMacros());
    EXPECT_EQ(commands.columnText(0, 0), "Ctrl + S");
    EXPECT_EQ(dialogs.passwordAsked, 0);
    EXPECT_TRUE(commands.toggleViewSecureMacros()); // and off again, without asking
    EXPECT_EQ(commands.columnText(0, 0), "");
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// Toggle flips only the enabled part of a state: Enabled becomes Disabled, SecureDisabled becomes
// SecureEnabled.
TEST_F(ListCommandsTest, DisableTogglesStatesKeepingTheSecureBit)
{
    list.append(RecordedRow("A", MacroState::Enabled));
    list.append(RecordedRow("B", MacroState::SecureDisabled));
    EXPECT_TRUE(commands.toggleMacro(0));
    EXPECT_TRUE(commands.toggleMacro(1));
    EXPECT_EQ(list.row(0).state, MacroState::Disabled);
    EXPECT_EQ(list.row(1).state, MacroState::SecureEnabled);
}

// A copy takes a new hot key preset with the source's trigger, becomes an enabled plain hot key,
// drops secure, schedule id and notes, keeps the description and gets today's date.
TEST_F(ListCommandsTest, CopyMakesAnEnabledHotKeyMacroWithItsOwnEvents)
{
    auto source = RecordedRow("abc", MacroState::SecureDisabled, "typed");
    source->record->triggerType = macros::TriggerType::TypeAMacro;
    source->record->eventList->windowFilter = "Editor";
    list.append(std::move(source));
    list.append(ProgramRow("Ctrl + P"));
    // Answers for three dialogs: the first copy takes Ctrl + B, the next is cancelled, the third
    // takes Ctrl + Q.
    dialogs.hotKeys = {std::string("Ctrl + B"), std::nullopt, std::string("Ctrl + Q")};

    EXPECT_TRUE(commands.copyMacro(0));
    ASSERT_EQ(list.size(), 3u);
    const MacroRow &copy = list.row(2);
    EXPECT_EQ(dialogs.hotKeyPresets.at(0), "abc");
    EXPECT_EQ(copy.record->trigger, "Ctrl + B");
    EXPECT_EQ(copy.record->triggerType, macros::TriggerType::HotKey);
    EXPECT_EQ(copy.state, MacroState::Enabled);
    EXPECT_EQ(copy.record->secure, 0);
    EXPECT_EQ(copy.record->scheduleId, 0);
    EXPECT_EQ(copy.record->notes, "");
    EXPECT_EQ(copy.description, "typed");
    EXPECT_EQ(copy.date, "May 05, 2026");
    ASSERT_NE(copy.record->eventList, nullptr);
    // The copy owns a separate event list with the same events and window filter.
    EXPECT_NE(copy.record->eventList.get(), list.row(0).record->eventList.get());
    EXPECT_EQ(copy.record->eventList->size(), 1u);
    EXPECT_EQ(copy.record->eventList->windowFilter, "Editor");

    // The nullopt answer cancels the copy of row 1 and nothing is appended.
    EXPECT_FALSE(commands.copyMacro(1)); // Cancel
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(commands.copyMacro(1));
    EXPECT_EQ(list.row(3).kind(), MacroKind::Program);
    // A program macro's copy holds programs equal to the source's.
    EXPECT_EQ(*list.row(3).record->programs, *list.row(1).record->programs);
    EXPECT_TRUE(boxes.shown.empty());
}

// With no macro enabled, Run first enables all of them (keeping the secure part), then hides the
// window, enters hot-key mode and plays the chosen row last.
TEST_F(ListCommandsTest, RunHidesEnablesAllWhenNoneIsEnabledAndPlays)
{
    list.append(RecordedRow("A", MacroState::Disabled));
    list.append(RecordedRow("B", MacroState::SecureDisabled));
    EXPECT_TRUE(commands.runMacro(1));
    EXPECT_TRUE(window.hidden);
    EXPECT_EQ(window.tray, TrayPicture::HotKeysOn);
    EXPECT_EQ(list.row(0).state, MacroState::Enabled);
    EXPECT_EQ(list.row(1).state, MacroState::SecureEnabled);
    EXPECT_TRUE(commands.inHotKeyMode());
    ASSERT_FALSE(triggers.calls.empty());
    EXPECT_EQ(triggers.calls.back(), "play 1");
}

// The calls from activateHotKeysAndHide are cleared so only those of disableOrEnableAll are
// compared: disarm, then arm.
TEST_F(ListCommandsTest, DisableAllThenEnableAllFollowsTheStatesAndTheTray)
{
    list.append(RecordedRow("A", MacroState::Enabled));
    list.append(RecordedRow("B", MacroState::SecureEnabled));
    list.append(RecordedRow("C", MacroState::Disabled));
    commands.activateHotKeysAndHide();
    triggers.calls.clear();
    commands.disableOrEnableAll();
    // Disabling all turns SecureEnabled into SecureDisabled and shows the all-disabled tray
    // picture; the second call enables all and restores the hot-keys tray.
    EXPECT_FALSE(commands.anyMacroEnabled());
    EXPECT_EQ(list.row(1).state, MacroState::SecureDisabled);
    EXPECT_EQ(window.tray, TrayPicture::AllDisabled);
    EXPECT_EQ(triggers.calls, (std::vector<std::string>{"disarm", "arm"}));
    commands.disableOrEnableAll();
    EXPECT_EQ(list.row(2).state, MacroState::Enabled);
    EXPECT_EQ(window.tray, TrayPicture::HotKeysOn);
}

// Sorting compares bytes: "B" (a capital) sorts before "a" and "b", giving "Bab".
TEST_F(ListCommandsTest, SortingIsAscendingAndSortingTwiceKeepsTheOrder)
{
    list.append(RecordedRow("b", MacroState::Enabled, "same"));
    list.append(RecordedRow("B", MacroState::Enabled, "same"));
    list.append(RecordedRow("a", MacroState::Enabled, "other"));
    const auto triggersInOrder = [this] {
        std::string order;
        for (size_t i = 0; i < list.size(); ++i)
            order += list.row(i).record->trigger;
        return order;
    };
    (void)commands.sortByColumn(0, std::nullopt);
    EXPECT_EQ(triggersInOrder(), "Bab"); // case-sensitive: capitals first
    (void)commands.sortByColumn(2, std::nullopt);
    const std::string once = triggersInOrder();
    EXPECT_EQ(once, "aBb");
    (void)commands.sortByColumn(2, std::nullopt);
    EXPECT_EQ(triggersInOrder(), once);
}

// sortByColumn returns where the selected macro went, so the next command acts on the same macro.
TEST_F(ListCommandsTest, SortingKeepsTheSelectedMacroSelected)
{
    list.append(RecordedRow("c", MacroState::Enabled, "third"));
    list.append(RecordedRow("a", MacroState::Enabled, "first"));
    list.append(RecordedRow("b", MacroState::Enabled, "second"));
    // "third" (row 0) moves to the end; what the user acts on next is still "third".
    const std::optional<size_t> selected = commands.sortByColumn(0, 0);
    ASSERT_EQ(selected, 2u);
    EXPECT_EQ(list.row(*selected).description, "third");

    boxes.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(commands.deleteMacro(selected));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.row(0).description, "first");
    EXPECT_EQ(list.row(1).description, "second");

    // Without a selection, or with index 7 past the end, no row is returned.
    EXPECT_EQ(commands.sortByColumn(2, std::nullopt), std::nullopt);
    EXPECT_EQ(commands.sortByColumn(2, 7), std::nullopt) << "a stale index selects nothing";
}

// tm_mon counts from zero, so 11 is December; the date text is English in the C locale.
TEST_F(ListCommandsTest, DateColumnHasEnglishMonthNamesInAnyLocale)
{
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 5;
    EXPECT_EQ(DateColumnText(day), "December 05, 2026");

    // A process running in German: glibc builds the locale from its sources when they are
    // there (the "locales" package).
    const fs::path locales = folder / "locales";
    fs::create_directories(locales);
    const std::string build =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // Without localedef or the locale sources the build fails and the test is skipped rather than
    // failed.
    if (std::system(build.c_str()) != 0)
        GTEST_SKIP() << "no German locale can be built here";
    ::setenv("LOCPATH", locales.c_str(), 1);
    // Copied into a string because setlocale's returned text can be overwritten by the next
    // setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    char german[64];
    // strftime follows the process locale, so a German month name here proves the locale took
    // effect.
    const size_t length = std::strftime(german, sizeof german, "%B", &day);
    const std::string month(german, length);
    const std::string text = DateColumnText(day);
    const std::string today = TodayText();
    // The locale and LOCPATH are restored before any EXPECT, so a failure still leaves the process
    // as it was.
    std::setlocale(LC_ALL, before.c_str());
    ::unsetenv("LOCPATH");
    EXPECT_EQ(month, "Dezember") << "the locale did not take effect";
    EXPECT_EQ(text, "December 05, 2026");
    // TodayText must equal DateColumnText of the local time now.
    EXPECT_EQ(today, DateColumnText(editor::LocalTime(std::time(nullptr))));
}

// Each case appends a row and checks the text for that last row, so earlier cases stay in the list
// without affecting later ones.
TEST_F(ListCommandsTest, TheReadyTextNamesTheTriggerAndTheButtonThatTurnsTriggersOn)
{
    struct Case {
        const char *name;
        int32_t triggerType;
        std::string trigger;
        std::string windowFilter;
        MacroState state;
        std::string text;
    };
    const Case cases[] = {
        {"a hot key", macros::TriggerType::HotKey, "Ctrl + Alt + B", "", MacroState::Enabled,
            "Ctrl + Alt + B is ready: press Activate Hot Keys & Hide to use it."},
        {"a hot key for one window", macros::TriggerType::HotKey, "Ctrl + M", "Mail", MacroState::Enabled,
            "Ctrl + M is ready: press Activate Hot Keys & Hide to use it in a window whose title holds \"Mail\"."},
        {"typed keys", macros::TriggerType::TypeAMacro, "jd", "", MacroState::Enabled,
            "Type-A-Macro \"jd\" is ready: press Activate Hot Keys & Hide, then type \"jd\" to use it."},
        {"a window", macros::TriggerType::WaitForWindow, "Notepad", "", MacroState::Enabled,
            "The macro for the window \"Notepad\" is ready: press Activate Hot Keys & Hide, and it runs when that "
            "window appears."},
        {"a disabled hot key", macros::TriggerType::HotKey, "Ctrl + D", "", MacroState::Disabled,
            "Ctrl + D is disabled: enable it, then press Activate Hot Keys & Hide to use it."},
        {"a secure macro keeps its trigger hidden", macros::TriggerType::HotKey, "Ctrl + S", "",
            MacroState::SecureEnabled, "The macro is ready: press Activate Hot Keys & Hide to use it."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.append(RecordedRow(c.trigger, c.state));
        // The trigger type and window filter are changed after appending, through the list's own
        // row.
        MacroRow &row = list.row(list.size() - 1);
        row.record->triggerType = c.triggerType;
        row.record->eventList->windowFilter = c.windowFilter;
        EXPECT_EQ(commands.readyText(list.size() - 1), c.text);
    }
    // A program row has no event list, and its text reads like a hot key's.
    list.append(ProgramRow("Ctrl + P"));
    EXPECT_EQ(commands.readyText(list.size() - 1), "Ctrl + P is ready: press Activate Hot Keys & Hide to use it.");
}

// The title drops the folder and the extension; the dot in the folder name "my.macros" does not
// count.
TEST_F(ListCommandsTest, TitleAndStatusFollowTheFile)
{
    EXPECT_EQ(commands.windowTitle(), "Untitled - Tavrik");
    list.setFileName("Sample Macros.tvx");
    EXPECT_EQ(commands.windowTitle(), "Sample Macros - Tavrik");
    list.setFileName("/home/u/my.macros/work.tvx");
    EXPECT_EQ(commands.windowTitle(), "work - Tavrik");
    EXPECT_EQ(commands.statusText(), "You have 0 macros");
    list.append(RecordedRow("A", MacroState::Enabled));
    list.append(RecordedRow("B", MacroState::Enabled));
    EXPECT_EQ(commands.statusText(), "You have 2 macros");

    // A new list is empty, Untitled, and puts the commands into hot-key mode.
    commands.newList();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(commands.windowTitle(), "Untitled - Tavrik");
    EXPECT_TRUE(commands.inHotKeyMode());
}

TEST_F(ListCommandsTest, SaveOpenAndOnlyTvxNamesAreOpened)
{
    list.append(RecordedRow("Ctrl + A", MacroState::Disabled, "first"));
    list.append(ProgramRow("Ctrl + P"));
    const std::string path = (folder / "mine.tvx").string();
    dialogs.saveAsAnswer = path;
    // The list is Untitled, so Save asks for a name once and adopts the chosen path.
    EXPECT_TRUE(commands.save()); // Untitled: Save As
    EXPECT_EQ(dialogs.saveAsAsked, 1);
    EXPECT_EQ(list.fileName(), path);
    EXPECT_EQ(commands.windowTitle(), "mine - Tavrik");

    fs::copy_file(path, folder / "mine.dat");
    commands.newList();
    // openByName takes only ".tvx" names: the ".dat" copy and the ".txt" name are refused and the
    // list stays empty.
    EXPECT_FALSE(commands.openByName((folder / "mine.dat").string()));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(commands.openByName((folder / "mine.txt").string()));

    fs::copy_file(path, folder / "UPPER.TVX");
    // The extension matches regardless of case, so "UPPER.TVX" opens; an opened list is not in
    // hot-key mode.
    EXPECT_TRUE(commands.openByName((folder / "UPPER.TVX").string()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.row(0).description, "first");
    EXPECT_EQ(list.row(0).state, MacroState::Disabled);
    EXPECT_FALSE(commands.inHotKeyMode());

    // The ".dat" file that Open ignores can be imported; its hot keys are taken, so each
    // macro is offered a new one (Cancel leaves it out).
    dialogs.openAnswer = (folder / "mine.dat").string();
    // The imported file holds the same two triggers already in the list, so each asks for a new
    // hot key: Ctrl + N is taken, the second is cancelled and left out.
    dialogs.hotKeys = {std::string("Ctrl + N"), std::nullopt};
    commands.importFile();
    EXPECT_EQ(dialogs.openTitles.back(), "Import");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.row(2).record->trigger, "Ctrl + N");
    // Import adds rows but keeps the open file's name.
    EXPECT_EQ(list.fileName(), (folder / "UPPER.TVX").string());
}

TEST_F(ListCommandsTest, AFileThatFailsToLoadIsNeverAdopted)
{
    // The saved text is kept to prove later that no failed open changed this file.
    list.append(RecordedRow("Ctrl + A", MacroState::Enabled, "mine"));
    const std::string mine = (folder / "mine.tvx").string();
    list.setFileName(mine);
    ASSERT_TRUE(commands.save());
    const std::string saved = platform::testing::ReadFileText(mine);

    const std::string notes = (folder / "notes.tvx").string();
    std::ofstream(notes) << "Shopping list\nmilk\n";
    const struct {
        const char *name;
        std::string path;
        std::string why; // the message's last sentence, after the file's name
    } cases[] = {
        {"a text file", notes, "\" is not a Tavrik macro file (line 1: \"Shopping list\")."},
        {"a missing file", (folder / "gone.tvx").string(), "\" for reading.\n\nThere is no such file."},
        {"a folder", (folder / "folder.tvx").string(), "\" for reading.\n\nIt is a folder, not a macro file."},
    };
    fs::create_directory(folder / "folder.tvx");
    // Each failed open keeps the list, its rows and its file name, and shows exactly one new
    // message.
    for (const auto &c : cases) {
        const size_t shownBefore = shownTexts().size();
        EXPECT_FALSE(commands.openByName(c.path)) << c.name;
        EXPECT_EQ(list.fileName(), mine) << c.name;
        ASSERT_EQ(list.size(), 1u) << c.name;
        EXPECT_EQ(list.row(0).description, "mine") << c.name;
        // Each is refused with a message that names the file and says why.
        ASSERT_EQ(shownTexts().size(), shownBefore + 1) << c.name;
        // The message ends with the file's path followed by the reason for that case.
        EXPECT_TRUE(shownTexts().back().ends_with(c.path + c.why)) << shownTexts().back();
    }

    // Exit saves the list to its own file; the text file is as it was.
    commands.saveAtShutDown();
    EXPECT_EQ(platform::testing::ReadFileText(notes), "Shopping list\nmilk\n");
    EXPECT_EQ(platform::testing::ReadFileText(mine), saved);
}

TEST_F(ListCommandsTest, ACancelledOpenOrImportLeavesTheListAsItWas)
{
    macros::MacroList big;
    // A thousand program rows with distinct triggers, none clashing with the list's Ctrl + A.
    for (int i = 0; i < 1000; ++i)
        big.append(ProgramRow("Ctrl + F" + std::to_string(i)));
    const std::string bigFile = (folder / "big.tvx").string();
    ASSERT_TRUE(macros::SaveMacroFile(big, bigFile));
    list.append(RecordedRow("Ctrl + A", MacroState::Enabled, "mine"));
    const std::string mine = (folder / "mine.tvx").string();
    list.setFileName(mine);

    // Every load is cancelled at its first progress report, for Open by name and for Import alike.
    dialogs.cancelLoads = true;
    EXPECT_FALSE(commands.openByName(bigFile));
    dialogs.openAnswer = bigFile;
    commands.importFile();
    EXPECT_EQ(list.fileName(), mine);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.row(0).description, "mine");
    EXPECT_TRUE(shownTexts().empty()); // a cancel is the user's own choice: no message

    dialogs.cancelLoads = false;
    // Without the cancel, Import adds all 1000 rows; no trigger clashes, so no hot key dialog is
    // needed.
    commands.importFile();
    EXPECT_EQ(list.size(), 1001u);
}

TEST_F(ListCommandsTest, DeleteAndCopyActOnTheRowTheyAskedAbout)
{
    list.append(RecordedRow("Ctrl + A", MacroState::Enabled, "first"));
    list.append(RecordedRow("Ctrl + B", MacroState::Enabled, "second"));
    // The row moves while the question is up: Yes deletes the macro asked about.
    boxes.onShow = [this] { list.insert(0, RecordedRow("Ctrl + Z", MacroState::Enabled, "inserted")); };
    boxes.answers = {MessageAnswer::Yes};
    // Yes deletes "second" wherever it now is, leaving "inserted" and "first".
    ASSERT_TRUE(commands.deleteMacro(1));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.row(0).description, "inserted");
    EXPECT_EQ(list.row(1).description, "first");

    // The row is gone when the question is answered: nothing is deleted.
    boxes.onShow = [this] { list.erase(1); };
    boxes.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(commands.deleteMacro(1));
    ASSERT_EQ(list.size(), 1u);
    boxes.onShow = nullptr;

    // The source of a copy vanishes while its hot key is chosen: nothing is appended.
    dialogs.hotKeys = {std::string("Ctrl + N")};
    // The hook empties the list while the hot key dialog is up, so the copy's source no longer
    // exists.
    dialogs.onAsk = [this] { list.clear(); };
    EXPECT_FALSE(commands.copyMacro(0));
    EXPECT_TRUE(list.empty());
}

// The folder does not exist, so writing fails and the error box carries the path and the system's
// reason.
TEST_F(ListCommandsTest, SaveThatFailsSaysSo)
{
    list.append(RecordedRow("Ctrl + A", MacroState::Enabled));
    const std::string path = (folder / "no such folder" / "lost.tvx").string();
    list.setFileName(path);
    EXPECT_FALSE(commands.save());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(
        boxes.shown[0].text, "Tavrik was not able to save your macros. (" + path + ": No such file or directory)");
}

TEST_F(ListCommandsTest, ClosingAnUntitledNonEmptyListAsksForAName)
{
    // An empty Untitled list needs no file, so nothing is asked.
    commands.saveAtShutDown(); // empty and Untitled: nothing asked
    EXPECT_TRUE(boxes.shown.empty());

    list.append(RecordedRow("Ctrl + A", MacroState::Enabled));
    // saveAsAnswer is still nullopt, so after the message the Save As dialog is cancelled and the
    // name stays Untitled.
    commands.saveAtShutDown(); // the user cancels Save As
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please supply a filename to save your macros to.");
    EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
    EXPECT_EQ(list.fileName(), "Untitled");

    const std::string path = (folder / "closing.tvx").string();
    dialogs.saveAsAnswer = path;
    // With a name chosen, the list is adopted under that path and written; loading it back finds
    // the one macro.
    commands.saveAtShutDown();
    EXPECT_EQ(list.fileName(), path);
    MacroList back;
    ASSERT_TRUE(macros::LoadMacroFile(back, path, "").ok());
    EXPECT_EQ(back.size(), 1u);

    // A run-one-macro instance saves nothing.
    fs::remove(path);
    // While a command-line macro runs, shut-down writes nothing, so the removed file stays absent.
    commands.setCloseAfterRun(true);
    commands.saveAtShutDown();
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace tavrik::model
