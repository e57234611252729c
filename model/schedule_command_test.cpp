/*
 * Tests the Schedule command and its Edit and Delete steps against a fake scheduler that keeps
 * tasks by id, records each call as text and, in these tests, hands out ids 40 then 41. The
 * fixture holds two macros, the second with a quote and a backslash in its trigger, in a saved
 * file whose name has a space. services() wires the callbacks to fields that each test sets before
 * calling.
 */
#include "model/schedule_command.h"

#include "model/command_line.h"
#include "platform/command_line.h"
#include "platform/testing/scripted_message_boxes.h"
#include "schedule/testing/fake_scheduler.h"

#include <gtest/gtest.h>

#include <map>

namespace tavrik::model {
namespace {

using platform::MessageAnswer;

using FakeScheduler = schedule::testing::FakeScheduler;

class ScheduleCommandTest : public ::testing::Test {
protected:
    ScheduleCommandTest()
    {
        m_list.setFileName("/home/u/My Macros.tvx");
        // The second trigger holds a quote and a backslash, to test the quoting.
        for (const char *trigger : {"Ctrl + A", "Ctrl + \"x\\"}) {
            auto row = std::make_unique<macros::MacroRow>();
            row->record->trigger = trigger;
            row->description = std::string("about ") + trigger;
            row->typeText = macros::RecordedTypeText("");
            m_list.append(std::move(row));
        }
    }

    ScheduleCommandServices services()
    {
        // The password callback counts each ask and answers m_password. Save As sets the file name
        // to m_saveAsName, which starts as Untitled, so Save As acts as cancelled until a test
        // changes it.
        return {m_list, m_scheduler, m_boxes, "/opt/tavrik/tavrik", false,
            [this] { return ++m_passwordAsked, m_password; }, [this] { m_list.setFileName(m_saveAsName); },
            [this] { return m_action; }, [this] { ++m_helpOpened; }};
    }

    macros::MacroList m_list;
    FakeScheduler m_fake;
    // A test can set this to null to act as if no scheduler is reachable.
    schedule::Scheduler *m_scheduler = &m_fake;
    platform::testing::ScriptedMessageBoxes m_boxes;
    bool m_password = true;
    int m_passwordAsked = 0;
    std::string m_saveAsName = "Untitled";
    ScheduleAction m_action = ScheduleAction::Close;
    int m_helpOpened = 0;
};

TEST_F(ScheduleCommandTest, WithoutASchedulerTheCalyxQuestionLeadsToTheHelpPage)
{
    m_scheduler = nullptr;
    // No first, then Yes: only the second call opens the help page, and neither call schedules
    // anything.
    m_boxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_FALSE(ScheduleMacro(0, services()));
    EXPECT_EQ(m_helpOpened, 0);
    EXPECT_FALSE(ScheduleMacro(0, services()));
    EXPECT_EQ(m_helpOpened, 1);
    ASSERT_EQ(m_boxes.shown.size(), 2U);
    EXPECT_EQ(m_boxes.shown[0].caption, "Tavrik");
    EXPECT_EQ(m_boxes.shown[0].text,
        "In order to schedule a macro, you will need Calyx from Quorvane.  Calyx is a FREE program from Quorvane.  "
        "You can download it from our web site.  Would you like to go to the Quorvane web site now?");
    EXPECT_EQ(m_boxes.shown[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(m_boxes.shown[0].icon, platform::MessageIcon::Question);
}

TEST_F(ScheduleCommandTest, SelectionSavedFileAndPasswordComeFirst)
{
    EXPECT_FALSE(ScheduleMacro(std::nullopt, services()));
    ASSERT_EQ(m_boxes.shown.size(), 1U);
    EXPECT_EQ(m_boxes.shown[0].text, "Please select a macro to schedule");

    // An unsaved list: No leaves everything as it was; Yes with Save As cancelled too.
    m_list.setFileName("Untitled");
    // The first call is answered No. The second is answered Yes, but Save As keeps the untitled
    // name, so both calls return false.
    m_boxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_FALSE(ScheduleMacro(0, services()));
    EXPECT_FALSE(ScheduleMacro(0, services()));
    EXPECT_EQ(m_boxes.shown[1].text,
        "Before you schedule a macro, you must first save your macro.  Would you like to save it now?");
    EXPECT_TRUE(m_fake.calls.empty());

    // Saved through Save As, a secure macro then asks for the password.
    m_saveAsName = "/home/u/saved.tvx";
    // Row 0 is made secure and the password refused: the callback is asked once and no task is
    // made.
    m_list.row(0).state = macros::MacroState::SecureEnabled;
    m_password = false;
    EXPECT_FALSE(ScheduleMacro(0, services()));
    EXPECT_EQ(m_passwordAsked, 1);
    EXPECT_TRUE(m_fake.calls.empty());
    m_password = true;
    EXPECT_TRUE(ScheduleMacro(0, services()));
    EXPECT_EQ(m_list.row(0).record->scheduleId, 40);
    // The task's command is the program path followed by RunOneMacroArguments, with the file name
    // from Save As.
    EXPECT_EQ(m_fake.tasks[40], "/opt/tavrik/tavrik -r\"Ctrl + A\" \"/home/u/saved.tvx\"");
}

TEST_F(ScheduleCommandTest, TheThreeActionsOnAScheduledMacro)
{
    // A task id the scheduler no longer knows is dropped and a new task made.
    m_list.row(1).record->scheduleId = 7;
    // Id 7 is unknown to the fake, so it is dropped and task 40 is created, which counts as a
    // change.
    EXPECT_TRUE(ScheduleMacro(1, services()));
    EXPECT_EQ(m_list.row(1).record->scheduleId, 40);
    // Quotes and backslashes in the trigger survive the command line.
    const std::vector<std::string> words = platform::SplitCommandLine(m_fake.tasks[40].substr(18));
    EXPECT_EQ(words, (std::vector<std::string>{"-rCtrl + \"x\\", "/home/u/My Macros.tvx"}));

    m_action = ScheduleAction::Close;
    // Close makes no call and Change keeps id 40, so both report false; Replace deletes 40 and
    // makes 41; Remove deletes 41 and leaves 0.
    EXPECT_FALSE(ScheduleMacro(1, services()));
    m_action = ScheduleAction::Change;
    EXPECT_FALSE(ScheduleMacro(1, services()));
    m_action = ScheduleAction::Replace;
    EXPECT_TRUE(ScheduleMacro(1, services()));
    EXPECT_EQ(m_list.row(1).record->scheduleId, 41);
    m_action = ScheduleAction::Remove;
    EXPECT_TRUE(ScheduleMacro(1, services()));
    EXPECT_EQ(m_list.row(1).record->scheduleId, 0);
    // Close adds nothing to the call log. The Change entry ends in asking, matching the true that
    // ScheduleMacro passes and the edit path does not.
    EXPECT_EQ(m_fake.calls,
        (std::vector<std::string>{"create about Ctrl + \"x\\", "change 40 about Ctrl + \"x\\ asking", "delete 40",
            "create about Ctrl + \"x\\", "delete 41"}));
    EXPECT_TRUE(m_fake.tasks.empty());

    // A scheduler that makes no task leaves the id at 0.
    m_fake.refuseCreate = true;
    // From an id of 0, a refused create leaves 0, so nothing changed.
    EXPECT_FALSE(ScheduleMacro(1, services()));
    EXPECT_EQ(m_list.row(1).record->scheduleId, 0);
}

TEST_F(ScheduleCommandTest, EditAndDeleteKeepTasksInStep)
{
    m_list.row(0).record->scheduleId = 40;
    m_fake.tasks[40] = "old";
    m_list.row(0).record->trigger = "Ctrl + Z";
    // Only the trigger changed: the task's command follows it, while the description in the call
    // is still the old one.
    EXPECT_FALSE(UpdateScheduleAfterEdit(m_list, 0, m_scheduler, "/opt/tavrik/tavrik"));
    EXPECT_EQ(m_fake.tasks[40], "/opt/tavrik/tavrik -r\"Ctrl + Z\" \"/home/u/My Macros.tvx\"");
    EXPECT_EQ(m_fake.calls.back(), "change 40 about Ctrl + A");

    // Gone from the scheduler: the id is dropped.
    m_list.row(1).record->scheduleId = 99;
    // Id 99 is unknown to the fake, so it is cleared and reported.
    EXPECT_TRUE(UpdateScheduleAfterEdit(m_list, 1, m_scheduler, "/opt/tavrik/tavrik"));
    EXPECT_EQ(m_list.row(1).record->scheduleId, 0);
    // Without a scheduler nothing changes.
    m_list.row(1).record->scheduleId = 99;
    EXPECT_FALSE(UpdateScheduleAfterEdit(m_list, 1, nullptr, "/opt/tavrik/tavrik"));
    EXPECT_EQ(m_list.row(1).record->scheduleId, 99);

    // Row 1 still holds 99, which the fake does not know, so no delete is made for it.
    DeleteScheduleOf(m_list.row(1), m_scheduler); // unknown task: not deleted
    DeleteScheduleOf(m_list.row(0), m_scheduler);
    EXPECT_EQ(m_fake.calls.back(), "delete 40");
    EXPECT_TRUE(m_fake.tasks.empty());
}

TEST(ScheduledTask, ATaskWhoseMacroIsGoneIsRemovedAndNamed)
{
    FakeScheduler scheduler;
    scheduler.tasks[9] = "x";
    // Task 9 exists, so it is deleted and the longer text is returned.
    EXPECT_EQ(RemoveTaskOfMissingMacro(&scheduler, 9, "Ctrl + A", "/home/u/old.tvx"),
        "The scheduled macro \"Ctrl + A\" is no longer in \"/home/u/old.tvx\".  Its schedule has been removed.");
    EXPECT_EQ(scheduler.calls, std::vector<std::string>{"delete 9"});
    // A task that is gone already, or no scheduler: only said.
    EXPECT_EQ(RemoveTaskOfMissingMacro(&scheduler, 9, "Ctrl + A", "/m.tvx"),
        "The scheduled macro \"Ctrl + A\" is no longer in \"/m.tvx\".");
    EXPECT_EQ(RemoveTaskOfMissingMacro(nullptr, 9, "Ctrl + A", "/m.tvx"),
        "The scheduled macro \"Ctrl + A\" is no longer in \"/m.tvx\".");
    EXPECT_EQ(scheduler.calls.size(), 1U);
}

TEST(ScheduledTask, OnlyAPositiveNumberIsATask)
{
    const struct {
        const char *value;
        int32_t task;
    } cases[] = {{nullptr, 0}, {"", 0}, {"77", 77}, {"0", 0}, {"-3", 0}, {"12x", 0}, {"99999999999", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(ScheduledTaskFromText(c.value), c.task) << (c.value != nullptr ? c.value : "null");
}

} // namespace
} // namespace tavrik::model
