// The wizard's page flow and buttons, page by page, for new and edited macros of every
// kind, and the trigger pages' checks.
#include "testing/wizard_fixture.h"

#include "activate_page.h"
#include "menu_page.h"
#include "program_list_page.h"
#include "record_page.h"
#include "trigger_pages.h"
#include "type_pages.h"
#include "wizard_ids.h"

#include "widgets/hot_key_edit.h"
#include "widgets/widget_ids.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

namespace tavrik::wizard {
namespace {

using testing::WizardFixture;
// Short names for the button flags, so a table row can write Back | Next.
constexpr int Back = WizardButton::Back;
constexpr int Next = WizardButton::Next;
constexpr int Finish = WizardButton::Finish;

// One step of a run: what to do, then the page and buttons expected.
struct Move {
    // Start checks the page reached by startAdd or startEdit without moving; Forward and Backward
    // press Next and Back; Act runs act and settles before the checks.
    enum Kind { Start, Forward, Backward, Act } kind;
    // The dialog id expected after the move; buttons is the combination of flags the sheet must
    // then show.
    int page;
    int buttons;
    std::function<void(WizardFixture &)> act = {};
};

// A recorded row with one event; filter becomes the event list's window filter and activateTitle
// its activate title, so RecordedRow("qz", 2, {}, "Editor") is a TypeAMacro-triggered macro whose
// activate page holds "Editor".
std::unique_ptr<macros::MacroRow> RecordedRow(
    std::string trigger, int32_t triggerType, std::string filter = {}, std::string activateTitle = {})
{
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = std::move(trigger);
    row->record->triggerType = triggerType;
    row->record->eventList = std::make_unique<macros::EventList>();
    row->record->eventList->append(macros::MakeEvent(TK_WM_KEYDOWN, 0x41, 0));
    row->record->eventList->windowFilter = filter;
    row->record->eventList->activateTitle = std::move(activateTitle);
    // The row's type text comes from the filter, as the list would show it.
    row->typeText = macros::RecordedTypeText(filter);
    row->description = "recorded";
    return row;
}

// Each expectation carries the step index, and the button check also the page, so a failure points
// to its table row.
void Walk(WizardFixture &f, const std::vector<Move> &moves)
{
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move &move = moves[i];
        switch (move.kind) {
        case Move::Start:
            break;
        case Move::Forward:
            f.next();
            break;
        case Move::Backward:
            f.back();
            break;
        case Move::Act:
            move.act(f);
            // Pages post their buttons, for instance through postWizardButtons, so an action's
            // effect on the buttons is only seen after settling.
            f.settle();
            break;
        }
        EXPECT_EQ(f.current(), move.page) << "step " << i;
        EXPECT_EQ(f.sheet->wizardButtons(), move.buttons) << "step " << i << " on page " << move.page;
    }
}

// Presses the record button and has the fake recorder finish; the outcome test expects the three
// events that reach the event list.
const auto Record = [](WizardFixture &f) {
    f.click(Id::Record::RecordButton);
    f.recorder.finish(3);
};

// setUp starts the wizard in the right mode and data; name becomes the instantiated test's name.
struct FlowCase {
    const char *name;
    std::function<void(WizardFixture &)> setUp;
    std::vector<Move> moves;
};

class WizardFlowTest : public ::testing::TestWithParam<FlowCase> { };

TEST_P(WizardFlowTest, PagesAndButtonsFollowTheTables)
{
    WizardFixture f;
    GetParam().setUp(f);
    Walk(f, GetParam().moves);
}

// Across the tables: the first page of an edit sheet shows Next without Back, the record, menu and
// program list pages of a new macro show only Back until they hold something, and Description
// shows Back | Finish.
const FlowCase kFlows[] = {
    {"NewRecordedHotKey", [](WizardFixture &f) { f.startAdd(); },
        {
            {Move::Start, Id::CreateMacro::Dialog, Next},
            {Move::Act, Id::CreateMacro::Dialog, Next,
                [](WizardFixture &f) { f.click(model::MacroTypeButton::Recorded); }},
            {Move::Forward, Id::Trigger::Dialog, Back | Next},
            {Move::Backward, Id::CreateMacro::Dialog, Next},
            {Move::Forward, Id::Trigger::Dialog, Back | Next},
            {Move::Forward, Id::HotKey::Dialog, Back | Next},
            {Move::Backward, Id::Trigger::Dialog, Back | Next},
            {Move::Forward, Id::HotKey::Dialog, Back | Next},
            {Move::Forward, Id::Record::Dialog, Back},
            {Move::Act, Id::Record::Dialog, Back | Next, Record},
            {Move::Backward, Id::HotKey::Dialog, Back | Next},
            {Move::Forward, Id::Record::Dialog, Back | Next},
            {Move::Forward, Id::Description::Dialog, Back | Finish},
            {Move::Backward, Id::Record::Dialog, Back | Next},
            {Move::Forward, Id::Description::Dialog, Back | Finish},
        }},
    {"NewActivateTypeAMacro", [](WizardFixture &f) { f.startAdd(); },
        {
            {Move::Act, Id::CreateMacro::Dialog, Next,
                [](WizardFixture &f) { f.click(model::MacroTypeButton::Activate); }},
            {Move::Forward, Id::Trigger::Dialog, Back | Next},
            {Move::Act, Id::Trigger::Dialog, Back | Next, [](WizardFixture &f) { f.click(TriggerButton::TypeAMacro); }},
            {Move::Forward, Id::TypeAMacro::Dialog, Back | Next},
            {Move::Act, Id::TypeAMacro::Dialog, Back | Next,
                [](WizardFixture &f) {
                    f.control<QLineEdit>(Id::TypeAMacro::KeySequence)->setText(QStringLiteral("nP"));
                }},
            {Move::Forward, Id::Activate::Dialog, Back | Next},
            {Move::Backward, Id::TypeAMacro::Dialog, Back | Next},
            {Move::Forward, Id::Activate::Dialog, Back | Next},
            {Move::Act, Id::Activate::Dialog, Back | Next,
                [](WizardFixture &f) {
                    // A title is enough for the activate page's Next; the queued No answers the
                    // try-out question, so nothing is launched and the wizard moves on.
                    f.control<QLineEdit>(Id::Activate::Title)->setText(QStringLiteral("Editor"));
                    f.boxes.answers = {platform::MessageAnswer::No};
                }},
            // With a window to activate the record page may be left without events.
            {Move::Forward, Id::Record::Dialog, Back | Next},
            {Move::Backward, Id::Activate::Dialog, Back | Next},
            {Move::Forward, Id::Record::Dialog, Back | Next},
            {Move::Forward, Id::Description::Dialog, Back | Finish},
            {Move::Backward, Id::Record::Dialog, Back | Next},
        }},
    {"NewMenuWindow", [](WizardFixture &f) { f.startAdd(); },
        {
            {Move::Act, Id::CreateMacro::Dialog, Next, [](WizardFixture &f) { f.click(model::MacroTypeButton::Menu); }},
            {Move::Forward, Id::Trigger::Dialog, Back | Next},
            {Move::Act, Id::Trigger::Dialog, Back | Next, [](WizardFixture &f) { f.click(TriggerButton::Window); }},
            {Move::Forward, Id::WaitForWindow::Dialog, Back | Next},
            {Move::Act, Id::WaitForWindow::Dialog, Back | Next,
                [](WizardFixture &f) {
                    f.control<QLineEdit>(Id::WaitForWindow::WindowTitle)->setText(QStringLiteral("Notes"));
                }},
            {Move::Forward, Id::Menu::Dialog, Back},
            {Move::Backward, Id::WaitForWindow::Dialog, Back | Next},
            {Move::Forward, Id::Menu::Dialog, Back},
        }},
    {"NewProgramHotKey", [](WizardFixture &f) { f.startAdd(); },
        {
            {Move::Act, Id::CreateMacro::Dialog, Next,
                [](WizardFixture &f) { f.click(model::MacroTypeButton::ProgramList); }},
            {Move::Forward, Id::Trigger::Dialog, Back | Next},
            {Move::Forward, Id::HotKey::Dialog, Back | Next},
            {Move::Forward, Id::ProgramList::Dialog, Back},
            {Move::Backward, Id::HotKey::Dialog, Back | Next},
            {Move::Forward, Id::ProgramList::Dialog, Back},
        }},
    {"EditRecordedHotKey",
        [](WizardFixture &f) {
            // Trigger type 1 is a hot key, and with no activate values the sheet goes from the hot
            // key page straight to the record page both ways.
            f.list.append(RecordedRow("Ctrl + K", 1));
            f.startEdit(0);
        },
        {
            {Move::Start, Id::HotKey::Dialog, Next},
            {Move::Backward, Id::HotKey::Dialog, Next},
            // The activate page is skipped both ways when it holds nothing.
            {Move::Forward, Id::Record::Dialog, Back | Next},
            {Move::Backward, Id::HotKey::Dialog, Next},
            {Move::Forward, Id::Record::Dialog, Back | Next},
            {Move::Forward, Id::Description::Dialog, Back | Finish},
            {Move::Backward, Id::Record::Dialog, Back | Next},
        }},
    {"EditActivateTypeAMacro",
        [](WizardFixture &f) {
            // Activate title "Editor" makes the activate page hold a target, so Next from the
            // TypeAMacro page goes to it in order; the No declines the try-out.
            f.list.append(RecordedRow("qz", 2, {}, "Editor"));
            f.startEdit(0);
            f.boxes.answers = {platform::MessageAnswer::No};
        },
        {
            {Move::Start, Id::TypeAMacro::Dialog, Next},
            {Move::Forward, Id::Activate::Dialog, Back | Next},
            {Move::Backward, Id::TypeAMacro::Dialog, Next},
            {Move::Act, Id::TypeAMacro::Dialog, Next,
                [](WizardFixture &f) { f.boxes.answers = {platform::MessageAnswer::No}; }},
            {Move::Forward, Id::Activate::Dialog, Back | Next},
            {Move::Forward, Id::Record::Dialog, Back | Next},
            {Move::Backward, Id::Activate::Dialog, Back | Next},
        }},
    {"EditMenuWindow",
        [](WizardFixture &f) {
            auto row = std::make_unique<macros::MacroRow>();
            row->record->trigger = "Notes";
            // Trigger type 3 opens the edit sheet on the wait-for-window page, followed by the
            // menu page loaded from the one-line menu.
            row->record->triggerType = 3;
            row->record->menu =
                std::make_unique<macros::MenuMacro>(macros::MenuMacro{{{"one", "Ctrl + K", "first"}}, "Pick"});
            row->typeText = "Menu";
            f.list.append(std::move(row));
            f.startEdit(0);
        },
        {
            {Move::Start, Id::WaitForWindow::Dialog, Next},
            {Move::Forward, Id::Menu::Dialog, Back | Next},
            {Move::Forward, Id::Description::Dialog, Back | Finish},
            {Move::Backward, Id::Menu::Dialog, Back | Next},
            {Move::Backward, Id::WaitForWindow::Dialog, Next},
        }},
    {"EditProgramHotKey",
        [](WizardFixture &f) {
            auto row = std::make_unique<macros::MacroRow>();
            row->record->trigger = "Ctrl + P";
            row->record->programs =
                std::make_unique<std::vector<macros::CCmd>>(std::vector<macros::CCmd>{{"/bin/true", "", 1}});
            row->typeText = "Program";
            f.list.append(std::move(row));
            f.startEdit(0);
        },
        {
            {Move::Start, Id::HotKey::Dialog, Next},
            {Move::Forward, Id::ProgramList::Dialog, Back | Next},
            {Move::Forward, Id::Description::Dialog, Back | Finish},
            {Move::Backward, Id::ProgramList::Dialog, Back | Next},
            {Move::Backward, Id::HotKey::Dialog, Next},
        }},
};

// The flow's name becomes the test name, so each table reports on its own.
INSTANTIATE_TEST_SUITE_P(
    Flows, WizardFlowTest, ::testing::ValuesIn(kFlows), [](const auto &flow) { return std::string(flow.param.name); });

TEST(WizardOutcomeOfPages, ANewRecordedMacroCarriesItsHotKeyWindowAndSettings)
{
    WizardFixture f;
    // A playback speed of 0 in the settings should reach the event list of the new macro.
    f.settings.playbackSpeed = 0;
    f.startAdd();
    f.click(model::MacroTypeButton::Recorded);
    f.next();
    // Two Nexts reach the hot key page, which, with an empty macro list, suggests "Ctrl + Alt +
    // A".
    f.next();
    EXPECT_EQ(f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField)->hotKeyText(), "Ctrl + Alt + A");
    f.click(Id::HotKey::SpecificProgram);
    f.control<QLineEdit>(Id::HotKey::WindowTitle)->setText(QStringLiteral("Editor"));
    f.next();
    Record(f);
    f.next();
    f.control<QLineEdit>(Id::Description::Text)->setText(QStringLiteral("types a name"));
    f.control<QCheckBox>(Id::Description::Secure)->setChecked(true);
    f.sheet->finish();
    ASSERT_EQ(f.sheet->result(), QDialog::Accepted);
    auto row = NewRowFromOutcome(f.wizard->outcome(), "May 01, 2026");
    EXPECT_EQ(row->record->trigger, "Ctrl + Alt + A");
    EXPECT_EQ(row->record->triggerType, 1);
    // Kept to "Editor", the recorded macro's type text names that window.
    EXPECT_EQ(row->typeText, "Editor Macro");
    ASSERT_NE(row->record->eventList, nullptr);
    EXPECT_EQ(row->record->eventList->size(), 3u);
    EXPECT_EQ(row->record->eventList->windowFilter, "Editor");
    EXPECT_EQ(row->record->eventList->speed, 0);
    // The Secure check box turns the state into SecureEnabled.
    EXPECT_EQ(row->state, macros::MacroState::SecureEnabled);
    EXPECT_EQ(row->description, "types a name");
}

TEST(WizardOutcomeOfPages, ATypeAMacroTriggerNeverKeepsAWindowFromAnEarlierEdit)
{
    WizardFixture f;
    // The earlier edit leaves "Editor" in the hot key page's window title, since Add does not
    // clear it; outcome must still give a TypeAMacro trigger no window filter.
    f.list.append(RecordedRow("Ctrl + K", 1, "Editor"));
    f.startEdit(0);
    // Destroying the edit sheet without running it clears the wizard's sheet pointer before Add
    // starts.
    f.sheet.reset();
    f.startAdd();
    f.click(model::MacroTypeButton::Recorded);
    f.next();
    f.click(TriggerButton::TypeAMacro);
    f.next();
    // The leading space is kept in the outcome's trigger; only text made of nothing but spaces is
    // refused.
    f.control<QLineEdit>(Id::TypeAMacro::KeySequence)->setText(QStringLiteral(" nP"));
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
    const WizardOutcome outcome = f.wizard->outcome();
    EXPECT_EQ(outcome.trigger, " nP");
    EXPECT_EQ(outcome.triggerType, 2);
    EXPECT_TRUE(outcome.windowFilter.empty());
}

// A key no macro can have (another program holds it) is neither suggested nor accepted,
// also where the other macros would let it be shared.
TEST(TriggerPages, KeysThatCannotBeHadAreSkippedAndRefusedWithTheirReason)
{
    WizardFixture f;
    f.list.append(RecordedRow("Ctrl + Alt + B", 1, "Editor"));
    // Both A and B are refused, so the suggestion skips past them to "Ctrl + Alt + C".
    f.wizard->services().hotKeyRefusal = [](const std::string &text) -> std::optional<std::string> {
        if (text == "Ctrl + Alt + A" || text == "Ctrl + Alt + B")
            return "Another program already uses this key as its shortcut. (" + text + ")";
        return std::nullopt;
    };
    f.startAdd();
    f.click(model::MacroTypeButton::Recorded);
    f.next();
    f.next();
    auto *edit = f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField);
    EXPECT_EQ(edit->hotKeyText(), "Ctrl + Alt + C");
    edit->setHotKeyText("Ctrl + Alt + B");
    f.next();
    EXPECT_EQ(f.current(), Id::HotKey::Dialog);
    // Exactly one box, holding the refusal's own reason with the key appended.
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].text, "Another program already uses this key as its shortcut. (Ctrl + Alt + B)");
    EXPECT_EQ(f.boxes.shown[0].caption, "Error");
    edit->setHotKeyText("Ctrl + Alt + C");
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
}

TEST(TriggerPages, RefuseOnlySpacesAndTakenHotKeys)
{
    WizardFixture f;
    // Two global hot keys are taken, so the suggestion moves from A to B and "Ctrl + A" is
    // refused.
    f.list.append(RecordedRow("Ctrl + A", 1));
    f.list.append(RecordedRow("Ctrl + Alt + A", 1));
    f.startAdd();
    f.click(model::MacroTypeButton::Recorded);
    f.next();
    f.next();
    // Ctrl + Alt + A is taken: the suggestion offers the next free key.
    EXPECT_EQ(f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField)->hotKeyText(), "Ctrl + Alt + B");
    f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField)->setHotKeyText("Ctrl + A");
    f.next();
    EXPECT_EQ(f.current(), Id::HotKey::Dialog);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].text, "Hot key is already used.  Select another.");
    EXPECT_EQ(f.boxes.shown[0].caption, "Error");
    // A specific program needs its title.
    f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField)->setHotKeyText("Ctrl + B");
    // SpecificProgram with an empty window title is refused before anything else.
    f.click(Id::HotKey::SpecificProgram);
    f.next();
    EXPECT_EQ(f.current(), Id::HotKey::Dialog);
    EXPECT_EQ(f.boxes.shown.back().text, "Please specify the title of the program you want this macro to work with.");
    EXPECT_EQ(f.boxes.shown.back().caption, "Tavrik");
    // Kept to a window, the key of a global recorded macro may be shared.
    f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField)->setHotKeyText("Ctrl + A");
    f.control<QLineEdit>(Id::HotKey::WindowTitle)->setText(QStringLiteral("Editor"));
    // Once kept to a window, the key of a global recorded macro may be reused, and the page lets
    // Next through.
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);

    // Two Backs return from the record page to the trigger page to try the other trigger kinds.
    f.back();
    f.back();
    f.click(TriggerButton::TypeAMacro);
    f.next();
    f.control<QLineEdit>(Id::TypeAMacro::KeySequence)->setText(QStringLiteral("   "));
    f.next();
    EXPECT_EQ(f.current(), Id::TypeAMacro::Dialog);
    EXPECT_EQ(f.boxes.shown.back().text, "Your key sequence must contain something other than only spaces.");
    // The key sequence edit holds at most 15 characters.
    EXPECT_EQ(f.control<QLineEdit>(Id::TypeAMacro::KeySequence)->maxLength(), 15);
    f.back();
    f.click(TriggerButton::Window);
    f.next();
    // A single space is as empty as many for a window title.
    f.control<QLineEdit>(Id::WaitForWindow::WindowTitle)->setText(QStringLiteral(" "));
    f.next();
    EXPECT_EQ(f.current(), Id::WaitForWindow::Dialog);
    EXPECT_EQ(f.boxes.shown.back().text, "Your Window Title must contain something other than only spaces.");
}

TEST(TriggerPages, EditingWithoutChangingTheHotKeyNeedsNoTest)
{
    WizardFixture f;
    // The list holds the macro's own "Ctrl + K"; keeping it unchanged must not count as taken, so
    // no box appears.
    f.list.append(RecordedRow("Ctrl + K", 1));
    f.startEdit(0);
    EXPECT_EQ(f.control<widgets::HotKeyEdit>(widgets::Id::HotKeyField)->hotKeyText(), "Ctrl + K");
    f.next();
    EXPECT_EQ(f.current(), Id::Record::Dialog);
    EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(TriggerPages, AProgramListCannotBeKeptToAWindow)
{
    WizardFixture f;
    f.startAdd();
    f.click(model::MacroTypeButton::ProgramList);
    f.next();
    f.next();
    // All four window controls stay disabled for a program list; the id after << names any that
    // fails.
    for (const int id :
        {Id::HotKey::AnyProgram, Id::HotKey::SpecificProgram, Id::HotKey::WindowTitle, Id::HotKey::WindowTitleLabel})
        EXPECT_FALSE(f.control<QWidget>(id)->isEnabled()) << id;
}

} // namespace
} // namespace tavrik::wizard
