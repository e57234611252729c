// The record page and the recorder: recording through the journal hooks with the windows
// hidden, the stop key and an interruption ending it, Clear, the speed and repeats.
#include "testing/wizard_fixture.h"

#include "record_page.h"
#include "recording_service.h"
#include "wizard_ids.h"

#include "contract/virtual_keys.h"
#include "platform/testing/fake_journal_hooks.h"
#include "widgets/control_ids.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

namespace tavrik::wizard {
namespace {

using testing::WizardFixture;

// Goes to the record page of a new recorded macro.
void ToRecordPage(WizardFixture &f)
{
    f.toRecordPage();
    ASSERT_EQ(f.current(), Id::Record::Dialog);
}

TEST(RecordPage, RecordsWithTheChosenKindsAndReplacesAnEarlierRecording)
{
    WizardFixture f;
    ToRecordPage(f);
    // Only the mouse stays checked, which the recorder double reports back through lastKeyboard
    // and lastMouse.
    f.control<QCheckBox>(Id::Record::RecordKeyboard)->setChecked(false);
    f.click(Id::Record::RecordButton);
    EXPECT_FALSE(f.recorder.lastKeyboard);
    EXPECT_TRUE(f.recorder.lastMouse);
    // Record stays disabled until the running recording finishes.
    EXPECT_FALSE(f.control<QWidget>(Id::Record::RecordButton)->isEnabled());
    // The recorder double ends the recording with four events. That enables Record again, enables
    // Clear and fills the page's list.
    f.recorder.finish(4);
    EXPECT_TRUE(f.control<QWidget>(Id::Record::RecordButton)->isEnabled());
    EXPECT_TRUE(f.control<QWidget>(Id::Record::ClearButton)->isEnabled());
    EXPECT_EQ(f.wizard->recordPage().events().size(), 4u);
    // A second recording replaces the four earlier events rather than adding to them: two remain,
    // not six.
    f.click(Id::Record::RecordButton);
    f.recorder.finish(2);
    EXPECT_EQ(f.wizard->recordPage().events().size(), 2u);
    EXPECT_TRUE(f.wizard->recordPage().recorded());

    // Clear empties the list and disables itself. With nothing recorded, the wizard buttons fall
    // back to Back alone, without Next.
    f.click(Id::Record::ClearButton);
    EXPECT_TRUE(f.wizard->recordPage().events().empty());
    EXPECT_FALSE(f.control<QWidget>(Id::Record::ClearButton)->isEnabled());
    EXPECT_EQ(f.sheet->wizardButtons(), WizardButton::Back);
}

TEST(RecordPage, SaysThatCreateEditIsWhereMacroTextIsTyped)
{
    WizardFixture f;
    ToRecordPage(f);
    // The sheet must be shown for isVisible to report true.
    f.sheet->show();
    auto *hint = f.control<QLabel>(Id::Record::EditHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(),
        "Create/Edit is where macro text is typed: click it to type a macro instead of recording one, or to change "
        "what you recorded.");
    EXPECT_EQ(f.control<QAbstractButton>(Id::Record::EditButton)->text(), "Create/&Edit");
}

TEST(RecordPage, RefusesARecordingOfNothing)
{
    WizardFixture f;
    ToRecordPage(f);
    f.click(Id::Record::RecordButton);
    f.recorder.finish(1);
    // There is already one recorded event. Both kinds are now unchecked before the second Record.
    f.control<QCheckBox>(Id::Record::RecordKeyboard)->setChecked(false);
    f.control<QCheckBox>(Id::Record::RecordMouse)->setChecked(false);
    f.click(Id::Record::RecordButton);
    // The second start is refused before it reaches the recorder, so the recorder counts one start
    // only.
    EXPECT_EQ(f.recorder.starts, 1);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].text, "Please check the types of events to record, keyboard and/or mouse.");
    EXPECT_EQ(f.wizard->recordPage().events().size(), 1u); // the earlier events stay
}

TEST(RecordPage, SpeedFollowsTheRecordedSpeedBox)
{
    // Each pass uses a new fixture, so the checked and unchecked cases do not share state.
    for (const bool recordedSpeed : {true, false}) {
        WizardFixture f;
        ToRecordPage(f);
        EXPECT_EQ(f.control<QSlider>(Id::Record::Speed)->value(), 5); // the preferences' playback speed
        f.click(Id::Record::RecordButton);
        f.recorder.finish(1);
        // Checking "recorded speed" disables the slider; unchecking enables it again.
        f.control<QCheckBox>(Id::Record::RecordedSpeed)->setChecked(recordedSpeed);
        EXPECT_EQ(f.control<QSlider>(Id::Record::Speed)->isEnabled(), !recordedSpeed);
        f.control<QSlider>(Id::Record::Speed)->setValue(9);
        f.next();
        // With the recorded speed kept the stored speed is 0; otherwise it is the slider's value,
        // here 9.
        EXPECT_EQ(f.wizard->recordPage().events().speed, recordedSpeed ? 0 : 9);
    }
}

TEST(RecordPage, RepeatDialogSetsTheSummary)
{
    WizardFixture f;
    ToRecordPage(f);
    EXPECT_EQ(f.control<QLabel>(Id::Record::RepeatSummary)->text(), "1 time");
    // With a 0 ms single shot, this runs inside the modal loop that clicking Repeat starts, once
    // the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        widgets::FindById<QAbstractButton>(*dialog, macros::RepeatType::ForTime)->click();
        // The first accept is refused with zero time, which gives the single message box checked
        // below.
        dialog->accept(); // no time: refused, stays open
        widgets::FindById<QSpinBox>(*dialog, Id::Repeat::Hours)->setValue(1);
        widgets::FindById<QSpinBox>(*dialog, Id::Repeat::Minutes)->setValue(5);
        dialog->accept();
    });
    f.click(Id::Record::RepeatButton);
    // One hour and five minutes show as 1:05:00 after "for".
    EXPECT_EQ(f.control<QLabel>(Id::Record::RepeatSummary)->text(), "for  1:05:00");
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].text,
        "You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.");
}

// The real recorder over the hook double: windows, typed keys, stop key, interruption.
struct RecorderRig {
    platform::testing::FakeJournalHooks hooks;
    platform::testing::ScriptedMessageBoxes boxes;
    std::vector<std::string> log;
    // The service is built with no notify sink, an F12 stop key and no settle pause. Every keys
    // and main-window callback writes to log, so tests can check the order of steps.
    RecordingService service{{hooks, boxes, platform::UsEnglishKeyNames(), nullptr,
        [this](bool on) { log.push_back(on ? "keys on" : "keys off"); },
        [this](bool hide) { log.push_back(hide ? "main hidden" : "main shown"); }, [] { return std::string("F12"); },
        0}};
};

class LoggingWindow final : public model::RecordingWindow {
public:
    explicit LoggingWindow(std::vector<std::string> &log) : m_log(log) { }
    void hideForRecording() override { m_log.push_back("window hidden"); }
    void showAfterRecording() override { m_log.push_back("window shown"); }
    void recordingStarted() override { m_log.push_back("started"); }
    void recordingEnded() override { m_log.push_back("ended"); }

private:
    std::vector<std::string> &m_log;
};

TEST(RecordingService, HidesRecordsAndComesBackOnTheStopKey)
{
    // A QApplication is needed here because the service relies on Qt timers.
    platform::testing::OffscreenApplication();
    RecorderRig rig;
    LoggingWindow window(rig.log);
    macros::EventList events;
    // This event must be cleared by startRecording before anything is captured.
    events.append(macros::MakeEvent(TK_WM_KEYDOWN, 1, 0));
    rig.service.startRecording(window, events, true, false);
    EXPECT_TRUE(events.empty());
    // The hook is set only when the 0 ms timer fires, so the event loop must run until recording()
    // is true.
    platform::testing::ProcessEventsUntil([&] { return rig.service.recording(); });
    ASSERT_TRUE(rig.service.recording());
    // The hook received the key install passes it, not the F12 the test's stopKeyText names.
    EXPECT_EQ(rig.hooks.recordStopKey, 0x13u);
    EXPECT_TRUE(rig.hooks.capture(TK_WM_KEYDOWN, 0x41, 0, 10));
    EXPECT_TRUE(rig.hooks.capture(TK_WM_KEYUP, 0x41, 0, 20));
    // The stop key (F12) that ends the recording is no part of it.
    EXPECT_TRUE(rig.hooks.capture(TK_WM_KEYDOWN, contract::vk::F1 + 11, 0, 30));
    // The three captures give keydown and keyup for 0x41 plus the F12 keydown. end drops the F12,
    // leaving two events.
    EXPECT_TRUE(rig.service.stopByHotKey());
    EXPECT_FALSE(rig.service.recording());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].paramL, 0x41u);
    // Hide and "keys off" come before "started"; end then reverses them before "ended".
    EXPECT_EQ(rig.log,
        (std::vector<std::string>{
            "window hidden", "main hidden", "keys off", "started", "keys on", "main shown", "window shown", "ended"}));
    // Once stopped, a second stop reports that nothing was running.
    EXPECT_FALSE(rig.service.stopByHotKey());
}

TEST(RecordingService, AnInterruptionKeepsWhatWasRecorded)
{
    platform::testing::OffscreenApplication();
    RecorderRig rig;
    LoggingWindow window(rig.log);
    macros::EventList events;
    rig.service.startRecording(window, events, true, true);
    platform::testing::ProcessEventsUntil([&] { return rig.service.recording(); });
    // After one captured event, the interruption keeps that event because end(false) drops no stop
    // key.
    EXPECT_TRUE(rig.hooks.capture(TK_WM_KEYDOWN, 0x41, 0, 10));
    EXPECT_TRUE(rig.service.interrupted());
    EXPECT_EQ(events.size(), 1u);
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    // The caption is the product name passed to the message box.
    EXPECT_EQ(rig.boxes.shown[0].caption, "Tavrik");
    EXPECT_NE(rig.boxes.shown[0].text.find("Your recording will be stopped."), std::string::npos);
    EXPECT_EQ(rig.log.back(), "ended");
}

TEST(RecordingService, AHookThatCannotBeSetBringsTheWindowsBack)
{
    platform::testing::OffscreenApplication();
    RecorderRig rig;
    // With the hook double refusing, install takes its failure path.
    rig.hooks.allowRecording = false;
    LoggingWindow window(rig.log);
    macros::EventList events;
    rig.service.startRecording(window, events, true, true);
    platform::testing::ProcessEventsUntil([&] { return !rig.boxes.shown.empty(); });
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].text, "Unable to set the hook.");
    EXPECT_FALSE(rig.service.recording());
    // Everything hidden is shown again, but "started" and "ended" never appear because no
    // recording began.
    EXPECT_EQ(rig.log,
        (std::vector<std::string>{
            "window hidden", "main hidden", "keys off", "keys on", "main shown", "window shown"}));
}

TEST(EditorRecording, AsksFirstAndChecksTheKinds)
{
    platform::testing::OffscreenApplication();
    RecorderRig rig;
    LoggingWindow editor(rig.log);
    macros::EventList events;
    // The single scripted answer, Cancel, declines the first start question.
    rig.boxes.answers = {platform::MessageAnswer::Cancel};
    EXPECT_FALSE(model::StartEditorRecording(rig.service, rig.boxes, editor, events, true, true));
    ASSERT_EQ(rig.boxes.shown.size(), 1u);
    EXPECT_EQ(rig.boxes.shown[0].caption, "Start Recording");
    EXPECT_NE(rig.boxes.shown[0].text.find("press the <F12> key"), std::string::npos);
    // With both kinds off the start is refused with the kinds message.
    EXPECT_FALSE(model::StartEditorRecording(rig.service, rig.boxes, editor, events, false, false));
    EXPECT_EQ(rig.boxes.shown.back().text, "Please check the types of events to record, keyboard and/or mouse.");
    // With keyboard only checked the start goes ahead, and the stop key later ends it as for any
    // recording.
    EXPECT_TRUE(model::StartEditorRecording(rig.service, rig.boxes, editor, events, true, false));
    platform::testing::ProcessEventsUntil([&] { return rig.service.recording(); });
    EXPECT_TRUE(rig.service.stopByHotKey());
    EXPECT_EQ(rig.log.back(), "ended");
}

} // namespace
} // namespace tavrik::wizard
