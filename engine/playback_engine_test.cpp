/*
 * Drives the playback engine through the engine bench's fakes (hooks, hot keys, windows, host,
 * session, launcher) and checks whole runs: which row a trigger plays, the event view each pass
 * hands to the journal library, repeats, the special events that need the program, stopping, and
 * arming of the triggers. Most tests add rows, call run, then step the run with endPass,
 * reachSpecial, host.advance and pump. Many take a snapshot of the stored events first and compare
 * it after the run, because every pass is built from copies and the macro list must come out as
 * stored. Event counts lean on the group of eight reset events that leads each fresh pass.
 */
#include "playback_engine.h"

#include "engine/testing/engine_bench.h"
#include "macros/macro_file.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tavrik::engine {
namespace {

namespace EventCode = macros::EventCode;
using macros::EventList;
using macros::MacroRow;
using platform::testing::FakeJournalHooks;
using testing::Ev;
using testing::Events;
using testing::MakeSpecialEvent;

// The virtual key that each event of a Type-a-macro erase group carries in paramL.
constexpr uint32_t kBackspace = 8;

// Takes the address of every stored event, so a test can show that a run neither rebuilt nor
// reallocated the list; comparing values alone would pass for a list rebuilt with equal contents.
std::vector<const tagEVENTMSG *> Pointers(const EventList &list)
{
    std::vector<const tagEVENTMSG *> pointers;
    for (size_t i = 0; i < list.size(); ++i)
        pointers.push_back(&list[i]);
    return pointers;
}

// Adds the bench's engine, fakes and helpers (addRow, run, endPass, pump, reachSpecial, events) to
// each test as members.
class EngineTest : public ::testing::Test, public testing::EngineBench { };

// The main window brought back while a macro plays takes the hot keys back: the end of
// the run leaves them off, and the next hide registers the triggers as they are then.
TEST_F(EngineTest, AWindowBackDuringARunKeepsTheTriggersOffAfterIt)
{
    addRow("Ctrl + J", "abc");
    run(0);
    ASSERT_TRUE(engine.playing());
    // Taking the triggers back while the run plays changes only the owner's wish; the run's own
    // release of them is already in effect.
    engine.DisarmTriggers();
    endPass();
    EXPECT_FALSE(engine.playing());
    // The end of the run arms the triggers again only when they are still wanted, so after the
    // disarm above they stay off.
    EXPECT_FALSE(engine.triggersArmed());
    EXPECT_FALSE(hotKeys.press('J', platform::HotKeyFlag::Ctrl));

    // The edit reaches the list while nothing is armed; the next arming must read the rows as they
    // are then, not the keys registered before the run.
    list.row(0).record->trigger = "Ctrl + M"; // edited while the window was up
    engine.ArmTriggers();
    EXPECT_FALSE(hotKeys.press('J', platform::HotKeyFlag::Ctrl));
    EXPECT_TRUE(hotKeys.press('M', platform::HotKeyFlag::Ctrl));
}

TEST_F(EngineTest, RepeatCountPlaysThePassesAndCountsThemInTheProgressWindow)
{
    addRow("Ctrl + A", "abc");
    // Three counted passes with the progress window; progressX gives the window's left edge,
    // checked at 301.
    events(0).repeatCount = 3;
    events(0).showProgress = 1;
    host.engineSettings.progressX = 7;
    const std::vector<Ev> stored = Events(events(0));
    const auto storedPointers = Pointers(events(0));

    run(0);
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(hooks.playbacks.size(), static_cast<size_t>(pass + 1));
        EXPECT_EQ(hooks.playbacks.back().start, 0u);
        EXPECT_TRUE(hooks.playbacks.back().withProgress);
        // Each pass's view holds the stored events plus the eight reset events in front of them.
        EXPECT_EQ(hooks.playbacks.back().list->count, stored.size() + 8);
        // Sets the bar to a mid value so the next pass start can be seen resetting it.
        host.percent = 60;
        endPass();
        if (pass < 2) {
            EXPECT_EQ(host.percent, 0); // the next pass starts the bar from 0
        }
    }
    // Equal values and equal addresses: no pass edited, replaced or moved the stored events.
    EXPECT_EQ(Events(events(0)), stored);
    EXPECT_EQ(Pointers(events(0)), storedPointers);
    EXPECT_EQ(hooks.playbacks.size(), 3u);
    EXPECT_EQ(host.repeatTexts, (std::vector<std::string>{"1 of 3", "2 of 3", "3 of 3"}));
    // One progress window serves the whole run: it is opened once and closed (302) at the end, not
    // per pass.
    EXPECT_EQ(host.progressOpened, 1);
    EXPECT_EQ(host.progressAt, (std::pair<int32_t, int32_t>{7, 0}));
    EXPECT_FALSE(host.progress);
    EXPECT_FALSE(engine.playing());
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, TheModifierResetGroupLeadsEveryFreshPass)
{
    addRow("Ctrl + A", "x");
    // The first event's time is given a distinct value so the reset events can be seen taking it.
    events(0).at(0).time = 55;
    run(0);
    const TkEventList &view = *hooks.playbacks.back().list;
    ASSERT_EQ(view.count, 10u);
    // Down and up messages for the keys 17, 18 and 16, plus one pair for key 0; the Alt down
    // carries its own lParam, and every other reset event carries none.
    const std::vector<Ev> expected = {{256, 17, 0}, {260, 18, 0x41380001}, {256, 16, 0}, {260, 0, 0}, {261, 0, 0},
        {257, 17, 0}, {261, 18, 0}, {257, 16, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((Ev{view.events[i]->message, view.events[i]->paramL, view.events[i]->paramH}), expected[i]) << i;
        // Each reset event is stamped with the time of the macro's first event, 55.
        EXPECT_EQ(view.events[i]->time, 55);
    }
}

TEST_F(EngineTest, TypeAMacroRowErasesItsSequenceFirstAndRestoresFourteenEvents)
{
    // A Type-a-macro row whose sequence "abc" is typed with three keys, so the erase group has
    // three down/up pairs.
    addRow("abc", "Hello", "d", macros::TriggerType::TypeAMacro);
    const std::vector<Ev> stored = Events(events(0));
    run(0);
    const TkEventList &view = *hooks.playbacks.back().list;
    // 6 Backspace events plus the 8 reset events: 14 more than stored.
    ASSERT_EQ(view.count, stored.size() + 14);
    for (size_t i = 0; i < 6; ++i) {
        // Even places are key downs (256) and odd places key ups (257), one pair per typed key.
        EXPECT_EQ(view.events[i]->message, i % 2 == 0 ? 256u : 257u);
        EXPECT_EQ(view.events[i]->paramL, kBackspace);
    }
    // The erase group comes first; the reset group starts at place 6.
    EXPECT_EQ(view.events[6]->paramL, 17u); // then the reset group
    endPass();
    EXPECT_EQ(Events(events(0)), stored);
}

TEST_F(EngineTest, TheEraseGroupHasOneBackspacePerKeyOfTheSequenceNotPerCharacterOfItsText)
{
    // "zq<Tab>" is typed with three keys; "X@" with two (and Shift).
    for (const auto &[trigger, typedKeys] : {std::pair("zq<Tab>", 3u), std::pair("X@", 2u)}) {
        // Each pair adds its own row to the same list; the row just added is the last one.
        addRow(trigger, "Hello", "d", macros::TriggerType::TypeAMacro);
        const size_t row = list.size() - 1;
        const std::vector<Ev> stored = Events(events(row));
        run(row);
        const TkEventList &view = *hooks.playbacks.back().list;
        // For "zq<Tab>": stored + 8 + 6; for "X@": stored + 8 + 4, the Shift held for "@" adding
        // no Backspace.
        ASSERT_EQ(view.count, stored.size() + 8 + 2 * typedKeys) << trigger;
        for (size_t i = 0; i < 2 * typedKeys; ++i)
            EXPECT_EQ(view.events[i]->paramL, kBackspace) << trigger;
        // The reset group's first event follows right after the erase group.
        EXPECT_EQ(view.events[2 * typedKeys]->paramL, 17u) << trigger;
        endPass();
        EXPECT_EQ(Events(events(row)), stored) << trigger;
    }
}

TEST_F(EngineTest, AContinuedPauseCountsAsAPassStart)
{
    addRow("Ctrl + A", "a");
    // The pause's two numbers and its text reach the host as three strings (367).
    events(0).append(MakeSpecialEvent(playback::Pause{100, 200, "Check the form"}));
    events(0).append(macros::MakeEvent(TK_WM_KEYDOWN, 'B', 0));
    events(0).repeatCount = 2;
    const std::vector<Ev> stored = Events(events(0));

    run(0);
    reachSpecial(EventCode::Pause);
    ASSERT_EQ(host.pauses.size(), 1u);
    EXPECT_EQ(host.pauses[0], (std::vector<std::string>{"100", "200", "Check the form"}));
    // The pass does not resume at once: the window must first get its focus back.
    EXPECT_EQ(hooks.playbacks.size(), 1u); // the window gets its focus back first
    // After 250 ms of the host's time the pass resumes.
    host.advance(250);
    ASSERT_EQ(hooks.playbacks.size(), 2u);
    // Reset group 8, then "a" down and up: the pause sits at place 10 of the pass, so play resumes
    // at 11.
    const size_t pauseIndex = 8 + 2; // reset group, "a" down and up
    EXPECT_EQ(hooks.playbacks[1].start, pauseIndex + 1);
    endPass();
    // The resumption counted as the second pass start, so with a repeat count of 2 the end of this
    // pass ends the run.
    EXPECT_EQ(hooks.playbacks.size(), 2u); // two pass starts: repeat count reached
    EXPECT_EQ(Events(events(0)), stored);
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, CancelOfAPauseEndsTheRunWithoutRepeating)
{
    addRow("Ctrl + A", "a");
    events(0).append(MakeSpecialEvent(playback::Pause{1, 2, "m"}));
    events(0).repeatCount = 5;
    const std::vector<Ev> stored = Events(events(0));
    const platform::WindowId editor = windows.addWindow("Editor");
    windows.activate(editor);
    // The fake host answers the pause box with a cancel.
    host.pauseAnswers = {false};
    run(0);
    reachSpecial(EventCode::Pause);
    host.advance(1000);
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_EQ(Events(events(0)), stored);
    EXPECT_TRUE(engine.triggersArmed());
    // The window that was in front when the run started is brought back after the cancel.
    EXPECT_EQ(windows.activated.back(), editor);
}

TEST_F(EngineTest, RepeatUntilStoppedEndsAtTheStopHotKey)
{
    addRow("Ctrl + A", "a");
    // Repeats with no count or time limit; only the stop key ends it.
    events(0).repeatType = macros::RepeatType::UntilStopped;
    events(0).showProgress = 1;
    engine.registerFixedHotKeys();
    run(0);
    endPass();
    endPass();
    EXPECT_EQ(hooks.playbacks.size(), 3u);
    // The stop hot key is registered by registerFixedHotKeys; press returns whether a registered
    // key took it.
    EXPECT_TRUE(hotKeys.press(19, 0)); // Pause, the stop hot key
    // The stop arrives as a queued message; pump lets the engine handle it, which unhooks the
    // playback once and starts no fourth pass.
    pump();
    EXPECT_EQ(hooks.unhookPlaybackCalls, 1);
    EXPECT_EQ(hooks.playbacks.size(), 3u);
    EXPECT_FALSE(engine.playing());
    // Until-stopped lines count the passes started: "1 time", then "2 times".
    EXPECT_EQ(host.repeatTexts, (std::vector<std::string>{"1 time", "2 times", "3 times"}));
    // "a" down and up: the list still holds its two stored events.
    EXPECT_EQ(events(0).size(), 2u);
}

TEST_F(EngineTest, WithoutAPlaybackTheStopKeyAndACancelledJournalGoToTheRecording)
{
    int stops = 0;
    int interruptions = 0;
    // Both callbacks count their calls and report that they acted.
    engine.setRecordingStop([&] { return ++stops > 0; });
    engine.setRecordingInterrupted([&] { return ++interruptions > 0; });
    engine.registerFixedHotKeys();
    EXPECT_TRUE(hotKeys.press(19, 0));
    pump();
    host.post(JournalCancelled{});
    pump();
    // With no run in progress, the stop key ends the recording and a cancelled journal tells the
    // recording its input was lost.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(interruptions, 1);

    // During a playback both belong to the run.
    addRow("Ctrl + A", "a");
    events(0).repeatType = macros::RepeatType::UntilStopped;
    run(0);
    host.post(JournalCancelled{});
    pump();
    EXPECT_FALSE(engine.playing());
    // During a run the cancelled journal ends the run instead; the recording callback is not
    // called a second time.
    EXPECT_EQ(interruptions, 1);
}

TEST_F(EngineTest, RepeatForATimeStartsPassesUntilTheTimeIsUp)
{
    addRow("Ctrl + A", "a");
    events(0).repeatType = macros::RepeatType::ForTime;
    // Passes start while less than 5 seconds of host time have passed since the run began.
    events(0).repeatSeconds = 5;
    events(0).showProgress = 1;
    run(0);
    // After 2 s the pass ends; 3 s are left, so a second pass starts.
    host.advance(2000);
    endPass();
    EXPECT_EQ(hooks.playbacks.size(), 2u);
    // At 4.5 s half a second is left, shown as "0:00:01", and a third pass starts.
    host.advance(2500);
    endPass();
    EXPECT_EQ(hooks.playbacks.size(), 3u);
    // At 5.5 s the time is up: the pass ends and no new one starts.
    host.advance(1000);
    endPass();
    EXPECT_EQ(hooks.playbacks.size(), 3u);
    EXPECT_EQ(
        host.repeatTexts, (std::vector<std::string>{"0:00:05 remaining", "0:00:03 remaining", "0:00:01 remaining"}));
}

TEST(RepeatTextTest, FormatsEachRepeatKind)
{
    // With a count, the line reads "counter of count".
    EXPECT_EQ(RepeatText(1205, 2, 3, 0)->text, "2 of 3");
    // A counter past the count gives no line, so the window keeps what it shows.
    EXPECT_FALSE(RepeatText(1205, 4, 3, 0).has_value());
    EXPECT_EQ(RepeatText(1206, 1, 0, 0)->text, "1 time");
    EXPECT_EQ(RepeatText(1206, 2, 0, 0)->text, "2 times");
    EXPECT_EQ(RepeatText(1207, 1, 0, 90)->text, "0:01:30 remaining");
    // 90061 s is one day, one hour, one minute and one second; only hours, minutes and seconds are
    // shown: 1:01:01.
    EXPECT_EQ(RepeatText(1207, 1, 0, 90061)->text, "1:01:01 remaining"); // the days are dropped
    // The time-limited line does not reset the progress bar.
    EXPECT_FALSE(RepeatText(1207, 1, 0, 5)->resetBar);
}

TEST_F(EngineTest, AFilteredRowWinsInItsWindowAndTheUnfilteredOneElsewhere)
{
    addRow("Ctrl + A", "a", "filtered");
    // The filter matches the title "My Notes - Editor" by its part "Notes".
    events(0).windowFilter = "Notes";
    addRow("Ctrl + A", "b", "plain");
    const platform::WindowId notes = windows.addWindow("My Notes - Editor");
    const platform::WindowId other = windows.addWindow("Terminal");

    windows.activate(notes);
    // Running row 0 lets the engine choose among the rows with that trigger; the filtered row wins
    // while its window is in front.
    run(0);
    EXPECT_EQ(engine.currentRow(), 0u);
    endPass();
    windows.activate(other);
    // Same request, other window: the unfiltered row 1 plays instead.
    run(0);
    EXPECT_EQ(engine.currentRow(), 1u);
    endPass();
    EXPECT_EQ(hooks.playbacks.size(), 2u);
}

TEST_F(EngineTest, OnlyAFilteredRowPlaysNothingInAnotherWindow)
{
    addRow("Ctrl + A", "a");
    events(0).windowFilter = "Notes";
    windows.activate(windows.addWindow("Terminal"));
    // No row fits "Terminal": nothing plays and the triggers stay armed as they were.
    run(0);
    EXPECT_TRUE(hooks.playbacks.empty());
    EXPECT_FALSE(engine.playing());
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, AMissingCallMacroIsReportedOncePerPassAndTheRestPlays)
{
    addRow("Ctrl + A", "a");
    // A call to a macro that is not in the list.
    events(0).append(MakeSpecialEvent(playback::CallMacro{"Ctrl + Q", "gone"}));
    events(0).append(macros::MakeEvent(TK_WM_KEYDOWN, 'B', 0));
    events(0).repeatCount = 2;
    run(0);
    endPass();
    endPass();
    // Two passes, two notices: the missing macro is reported once in each pass as it is built.
    ASSERT_EQ(host.notices.size(), 2u);
    EXPECT_EQ(host.notices[0].caption, "Tavrik");
    EXPECT_EQ(host.notices[0].text, "The macro Ctrl + Q - gone could not be found.  It will be skipped.");
    EXPECT_EQ(host.notices[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(hooks.playbacks.size(), 2u);
    // Reset group 8, then "a" down, "a" up, the call event and 'B' down: the call adds nothing.
    EXPECT_EQ(hooks.playbacks[0].count, 8u + 4u);
}

TEST_F(EngineTest, CallMacroPlaysTheCalledEventsAndLeavesBothMacrosAsStored)
{
    addRow("Ctrl + A", "a");
    events(0).append(MakeSpecialEvent(playback::CallMacro{"Ctrl + B", "called"}));
    addRow("Ctrl + B", "xy", "called");
    const auto calledPointers = Pointers(events(1));
    const std::vector<Ev> stored = Events(events(0));
    run(0);
    const TkEventList &view = *hooks.playbacks.back().list;
    // 8 reset events, "a" down and up and the call event, then the four events of "xy" inserted
    // after the call.
    ASSERT_EQ(view.count, 8u + 3u + 4u);
    // The call event in the pass holds the number of events it put in, 4.
    EXPECT_EQ(view.events[8 + 2]->paramL, 4u); // the pass counts what the call put in
    // The stored call event keeps 0; only the pass's copy was counted.
    EXPECT_EQ(events(0)[2].paramL, 0u); // on its own copy of the event
    EXPECT_EQ(view.events[8 + 3]->paramL, 'X');
    // The library reads copies: deleting the called macro while the pass plays is safe.
    EXPECT_NE(view.events[8 + 3], calledPointers[0]);
    // Erasing the called row leaves the view's events readable, since the view points at the
    // pass's own copies.
    list.erase(1);
    EXPECT_EQ(view.events[8 + 3]->paramL, 'X');
    // The row is added back so the called macro can be checked after the pass (538).
    addRow("Ctrl + B", "xy", "called");
    endPass();
    EXPECT_EQ(Events(events(0)), stored);
    EXPECT_EQ(events(1)[0].paramL, 'X');
}

TEST_F(EngineTest, AMacroCallingItselfLendsItsStoredEventsOnce)
{
    addRow("Ctrl + A", "a");
    events(0).append(MakeSpecialEvent(playback::CallMacro{"Ctrl + A", "d"}));
    const std::vector<Ev> stored = Events(events(0));
    run(0);
    // 8 reset events, the three stored events, then those three inserted once after the call; the
    // inserted call is not expanded again.
    EXPECT_EQ(hooks.playbacks.back().list->count, 8u + 3u + 3u);
    endPass();
    EXPECT_EQ(Events(events(0)), stored);
}

TEST_F(EngineTest, AnEmptyIncludeInsertsNothingAfterADatetimeThatDid)
{
    const platform::testing::TemporaryFolder folder("tavrik-include");
    const std::string empty = (folder / "empty.txt").string();
    // An include file with no text at all.
    std::ofstream(empty).close();
    const std::string lines = (folder / "include.txt").string();
    // Two lines with no line end after the last.
    std::ofstream(lines) << "ab\ncd";
    addRow("Ctrl + A", "");
    events(0).append(MakeSpecialEvent(playback::Datetime{"HH:MM"}));
    events(0).append(MakeSpecialEvent(playback::Include{empty}));
    events(0).append(MakeSpecialEvent(playback::Include{lines}));
    events(0).append(MakeSpecialEvent(playback::Include{"/nonexistent/file.txt"}));
    const std::vector<Ev> stored = Events(events(0));
    run(0);
    // The built pass is read directly, so the number each expanded event carries in paramL can be
    // followed.
    const PlaybackPass &playing = engine.pass();
    size_t i = 8;
    // The Datetime event's paramL counts the events its text put in; the walk skips past them.
    ASSERT_EQ(playing[i].message, EventCode::Datetime);
    EXPECT_GT(playing[i].paramL, 0u);
    i += 1 + playing[i].paramL;
    ASSERT_EQ(playing[i].message, EventCode::Include);
    // The empty file puts in nothing.
    EXPECT_EQ(playing[i].paramL, 0u);
    ++i;
    ASSERT_EQ(playing[i].message, EventCode::Include);
    // "ab" and "cd" with one Enter between them; no Enter follows the last line.
    EXPECT_EQ(playing[i].paramL, 10u); // a, b, Enter, c, d: down and up each
    i += 1 + playing[i].paramL;
    // The unreadable file puts in nothing, and is the only one reported (578).
    EXPECT_EQ(playing[i].paramL, 0u);
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].caption, "Include Error");
    EXPECT_EQ(host.notices[0].text, "Tavrik was not able to open /nonexistent/file.txt for reading.");
    endPass();
    EXPECT_EQ(Events(events(0)), stored);
    // The files are removed by name before the folder object goes.
    std::filesystem::remove(empty);
    std::filesystem::remove(lines);
}

TEST_F(EngineTest, EnterDataTypesTheEnteredTextAndTheListForgetsItAfterThePass)
{
    addRow("Ctrl + A", "");
    events(0).append(MakeSpecialEvent(playback::EnterData{"Name"}));
    events(0).append(MakeSpecialEvent(playback::EnterData{"City"}));
    const std::vector<Ev> stored = Events(events(0));
    // The fake host answers the two data boxes in turn.
    host.dataAnswers = {std::string("abc"), std::string("xy")};
    run(0);
    reachSpecial(EventCode::EnterData);
    host.advance(250);
    ASSERT_EQ(hooks.playbacks.size(), 2u);
    // The first EnterData sits at place 8, after the reset group; "abc" put in six events behind
    // it.
    EXPECT_EQ(engine.pass()[8].paramL, 6u);
    // Play resumes right after the EnterData event, at the first typed key.
    EXPECT_EQ(hooks.playbacks[1].start, 9u);
    // The typed text is played with the letter's key, 'A' for "a".
    EXPECT_EQ(engine.pass()[9].paramL, 'A');
    reachSpecial(EventCode::EnterData);
    host.advance(250);
    EXPECT_EQ(host.dataLabels, (std::vector<std::string>{"Name", "City"}));
    // The second EnterData sits at 8 + 1 + 6 = 15; "xy" put in four events.
    EXPECT_EQ(engine.pass()[15].paramL, 4u);
    endPass();
    EXPECT_EQ(Events(events(0)), stored);
}

TEST_F(EngineTest, ARefusedRebootIsShownAndTheRunEnds)
{
    addRow("Ctrl + A", "a");
    events(0).append(MakeSpecialEvent(playback::Reboot{SessionEnd::Reboot, ""}));
    const std::vector<Ev> stored = Events(events(0));
    // The fake session refuses to end with this text.
    session.refusal = "Access denied";
    run(0);
    reachSpecial(EventCode::Reboot);
    // No run-once entry is recorded in this case.
    EXPECT_TRUE(session.runOnce.empty());
    // The session end was still asked for; its refusal is shown in a box (620) and the run ends
    // with the triggers armed.
    ASSERT_EQ(session.ended, std::vector<SessionEnd>{SessionEnd::Reboot});
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].caption, "Tavrik Reboot Error");
    EXPECT_EQ(host.notices[0].text, "Access denied");
    EXPECT_EQ(Events(events(0)), stored);
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, RebootWritesItsRunOnceEntryAndChoosesTheWayOut)
{
    addRow("Ctrl + A", "");
    // A power-off with a command line to run at the next start.
    events(0).append(MakeSpecialEvent(playback::Reboot{SessionEnd::PowerOff, "-r \"Ctrl + A\" \"/tmp/a.tvx\""}));
    run(0);
    reachSpecial(EventCode::Reboot);
    // The command line goes to the session as written, before the session end is asked for.
    EXPECT_EQ(session.runOnce, std::vector<std::string>{"-r \"Ctrl + A\" \"/tmp/a.tvx\""});
    EXPECT_EQ(session.ended, std::vector<SessionEnd>{SessionEnd::PowerOff});
    EXPECT_EQ(events(0).size(), 1u);
}

TEST_F(EngineTest, EmailEndsThePassAndWhatFollowsNeverPlays)
{
    addRow("Ctrl + A", "a");
    // Recipient, sender, subject and body, handed to the host in that order (646).
    events(0).append(MakeSpecialEvent(playback::Email{"to@x", "me@x", "Subject", "Body"}));
    events(0).append(macros::MakeEvent(TK_WM_KEYDOWN, 'B', 0));
    events(0).append(MakeSpecialEvent(playback::GetEmail{}));
    run(0);
    reachSpecial(EventCode::Email);
    ASSERT_EQ(host.mails.size(), 1u);
    EXPECT_EQ(host.mails[0], (std::array<std::string, 4>{"to@x", "me@x", "Subject", "Body"}));
    // While the mail goes the run waits, with the triggers still disarmed.
    EXPECT_TRUE(engine.mailing());
    EXPECT_FALSE(engine.triggersArmed());
    // The fake host reports the mail as sent; pump delivers that result to the engine.
    host.finishMail();
    pump();
    EXPECT_FALSE(engine.mailing());
    EXPECT_TRUE(engine.triggersArmed());
    // The Email event ended the pass: 'B' and the GetEmail event were never played, so no email
    // list opened (655).
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_EQ(host.emailLists, 0);
    EXPECT_FALSE(engine.playing());
    EXPECT_TRUE(host.notices.empty());
    // "a" down and up, Email, 'B' down and GetEmail: the five stored events stay.
    EXPECT_EQ(events(0).size(), 5u);
}

TEST_F(EngineTest, TheStopKeyEndsARunWhileItsMailIsBeingSent)
{
    addRow("Ctrl + A", "a");
    events(0).repeatType = macros::RepeatType::UntilStopped;
    events(0).append(MakeSpecialEvent(playback::Email{"to@x", "me@x", "Subject", "Body"}));
    engine.registerFixedHotKeys();
    run(0);
    reachSpecial(EventCode::Email);
    // The run is waiting on the mail when the stop key arrives.
    ASSERT_TRUE(engine.mailing());
    // Pressed with Shift held: the stop key ignores further modifiers.
    EXPECT_TRUE(hotKeys.press(19, platform::HotKeyFlag::Shift));
    pump();
    // Stopping cancels the mail in progress once and ends the run.
    EXPECT_EQ(host.mailsCancelled, 1);
    EXPECT_FALSE(engine.mailing());
    EXPECT_TRUE(engine.triggersArmed());
    // The abandoned dialogue's late end changes nothing and starts no pass.
    host.finishMail({false, "The mail server did not answer."});
    pump();
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(EngineTest, AMailThatFailedIsShownAndTheRepeatGoesOn)
{
    addRow("Ctrl + A", "a");
    events(0).repeatCount = 2;
    events(0).append(MakeSpecialEvent(playback::Email{"to@x", "me@x", "Subject", "Body"}));
    run(0);
    reachSpecial(EventCode::Email);
    // The mail fails with this message, shown in a box captioned "Error".
    host.finishMail({false, "The mail server did not answer."});
    pump();
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].caption, "Error");
    EXPECT_EQ(host.notices[0].text, "The mail server did not answer.");
    // With a repeat count of 2 the failed mail does not end the run: the second pass starts.
    EXPECT_EQ(hooks.playbacks.size(), 2u);
}

// The stored macro is never edited by playback: its file text is the same after every
// pass, whatever the passes put in.
TEST_F(EngineTest, PassesLeaveTheStoredMacrosByteForByteAsTheyWere)
{
    const platform::testing::TemporaryFolder folder("tavrik-include");
    const std::string include = (folder / "include.txt").string();
    std::ofstream(include) << "ab\ncd";
    addRow("Ctrl + A", "x");
    // Three passes, each resumed once after its data, make six pass starts.
    events(0).repeatCount = 6; // each resumption after the data counts as a pass start
    events(0).append(MakeSpecialEvent(playback::Datetime{"HH:MM"}));
    events(0).append(MakeSpecialEvent(playback::Include{include}));
    events(0).append(MakeSpecialEvent(playback::CallMacro{"Ctrl + B", "called"}));
    events(0).append(MakeSpecialEvent(playback::EnterData{"Name"}));
    events(0).append(macros::MakeEvent(TK_WM_KEYDOWN, 'Z', 0));
    addRow("Ctrl + B", "yz", "called");
    // The macro file text of the whole list, before any pass is built.
    const std::string before = macros::MacroFileText(list);
    host.dataAnswers = {std::string("one"), std::string("two"), std::string("three")};
    run(0);
    for (size_t pass = 1; pass <= 3; ++pass) {
        ASSERT_EQ(hooks.playbacks.back().start, 0u) << pass;
        // Every pass holds more than the reset group and the stored events, since the Datetime,
        // Include and call expansions put events in.
        EXPECT_GT(hooks.playbacks.back().list->count, 8u + events(0).size()) << pass;
        reachSpecial(EventCode::EnterData);
        host.advance(250);
        // Checked both while the pass plays, with the expansions and the entered text in the pass,
        // and after it ends.
        EXPECT_EQ(macros::MacroFileText(list), before) << "while pass " << pass << " plays";
        endPass();
        EXPECT_EQ(macros::MacroFileText(list), before) << "after pass " << pass;
    }
    EXPECT_EQ(hooks.playbacks.size(), 6u); // three passes, each resumed once after its data
    EXPECT_TRUE(engine.triggersArmed());
    std::filesystem::remove(include);
}

TEST_F(EngineTest, TheActivateDelayWaitsWithoutBlockingAndTheStopKeyEndsIt)
{
    addRow("Ctrl + A", "a");
    // The named window is activated first; then the pass waits two seconds before it starts.
    events(0).activateTitle = "Editor";
    events(0).delaySeconds = 2;
    windows.addWindow("Editor");
    engine.registerFixedHotKeys();
    run(0);
    // The window was activated at once, but no pass starts in that step.
    EXPECT_EQ(windows.activated.size(), 1u);
    EXPECT_TRUE(hooks.playbacks.empty());
    host.advance(1999);
    EXPECT_TRUE(hooks.playbacks.empty());
    // The wait runs on the host's timer: the pass starts at exactly 2000 ms.
    host.advance(1);
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    endPass();

    run(0);
    // Stopping during the wait ends the run; the wait's later timer, 5 s on, finds it stale and
    // starts nothing (750).
    EXPECT_TRUE(hotKeys.press(19, 0));
    pump();
    host.advance(5000);
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_FALSE(engine.playing());
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, AFailedActivateStepPlaysNothing)
{
    addRow("Ctrl + A", "a");
    events(0).windowFilter = "Editor";
    windows.activate(windows.addWindow("Editor"));
    // Another window of this title stands for one of the program's boxes being open.
    windows.addWindow("Tavrik"); // one of the program's own boxes is open: nothing searched
    run(0);
    // The activate step failed, so the run ends before any pass and the triggers are armed again.
    EXPECT_TRUE(hooks.playbacks.empty());
    EXPECT_FALSE(engine.playing());
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, ACommandLineRunClosesTheProgramAtTheEnd)
{
    addRow("Ctrl + A", "a");
    // The host asks the engine to close the program when the run ends, as for a run started on its
    // own.
    host.closeAfter = true;
    run(0);
    // Such a run arms no triggers, neither during it nor after it ends (775).
    EXPECT_FALSE(engine.triggersArmed());
    endPass();
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(engine.triggersArmed());
}

TEST_F(EngineTest, HotKeysOfOtherMacrosDoNothingWhilePlaying)
{
    addRow("Ctrl + A", "a");
    addRow("Ctrl + B", "b");
    engine.ArmTriggers();
    // A registered hot key press is queued; pump makes it start the run.
    EXPECT_TRUE(hotKeys.press('A', platform::HotKeyFlag::Ctrl));
    pump();
    EXPECT_TRUE(engine.playing());
    // Nor do the macro's own keys reach the keyboard hook of the typed keys.
    EXPECT_TRUE(hooks.keyboardPaused);
    // The other macros' hot keys are released for the run, so the press finds nothing registered.
    EXPECT_FALSE(hotKeys.press('B', platform::HotKeyFlag::Ctrl));
    // A run request for row 1 that reaches the queue anyway is dropped while the run plays.
    host.post(RunMacroRequest{1}); // even a request that got through
    pump();
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_EQ(engine.currentRow(), 0u);
    endPass();
    // The end of the run lets the keyboard hook report typed keys again.
    EXPECT_FALSE(hooks.keyboardPaused);
}

TEST_F(EngineTest, TwoWindowTriggersFiringTogetherPlayOnceAndKeepBothListsIntact)
{
    // Two wait-for-window rows with one title text, both matching the window opened at 804.
    addRow("Report", "a", "first", macros::TriggerType::WaitForWindow);
    addRow("Report", "bc", "second", macros::TriggerType::WaitForWindow);
    const std::vector<Ev> first = Events(events(0));
    const std::vector<Ev> second = Events(events(1));
    engine.ArmTriggers();
    windows.activate(windows.addWindow("Monthly Report"));
    // One tick sees the window and queues both triggers; pump handles them, and only one run
    // starts.
    engine.windowTick();
    pump();
    ASSERT_EQ(hooks.playbacks.size(), 1u);
    endPass();
    // Neither row's stored events changed, though both fired.
    EXPECT_EQ(Events(events(0)), first);
    EXPECT_EQ(Events(events(1)), second);
    EXPECT_EQ(hooks.playbacks.size(), 1u);
}

TEST_F(EngineTest, ArmingRegistersEnabledHotKeyRowsAndReportsARefusedKey)
{
    addRow("Ctrl + A", "a");
    // addRow returns the row, so its state can be set here.
    addRow("Ctrl + B", "b").state = macros::MacroState::Disabled;
    addRow("abc", "c", "d", macros::TriggerType::TypeAMacro);
    addRow("Ctrl + D", "d");
    // The fake desktop holds Ctrl + D for another program, so its registration is refused.
    hotKeys.heldElsewhere.insert({'D', platform::HotKeyFlag::Ctrl});
    // The keyboard hook reports (and so gets) typed keys only while they are armed.
    EXPECT_TRUE(hooks.keyboardPaused);
    engine.ArmTriggers();
    EXPECT_FALSE(hooks.keyboardPaused);
    // A row's hot key is registered under the row's index; row 1 is disabled and row 2 is
    // triggered by typed keys, not a hot key.
    EXPECT_EQ(hotKeys.registered.count(0), 1u);
    EXPECT_EQ(hotKeys.registered.count(1), 0u);
    EXPECT_EQ(hotKeys.registered.count(2), 0u);
    EXPECT_EQ(hotKeys.registered.count(FixedHotKey::Activation), 1u);
    // No box: it would take the focus from the window a macro is about to play into.
    EXPECT_TRUE(host.notices.empty());
    // The refused key is told through the host without a box, in the desktop's words and with the
    // key's text.
    EXPECT_EQ(host.told, (std::vector<std::string>{"held by another program (Ctrl + D)"}));
    // Arming also starts the window-trigger timer and arms the typed keys (833).
    EXPECT_TRUE(host.windowTimer);
    EXPECT_TRUE(engine.typedKeysArmed());

    engine.registerFixedHotKeys();
    engine.DisarmTriggers();
    // Disarming releases every macro key and the activation key; the stop key registered at 835
    // stays from start-up to exit.
    EXPECT_EQ(hotKeys.registered.size(), 1u); // the stop key stays
    EXPECT_EQ(hotKeys.registered.count(FixedHotKey::Stop), 1u);
    EXPECT_FALSE(host.windowTimer);
    EXPECT_FALSE(engine.typedKeysArmed());
    EXPECT_TRUE(hooks.keyboardPaused);
}

// A key that stays refused is told once, not at every arming (after every run); when it
// was had in between and is refused again, it is told again.
TEST_F(EngineTest, ARefusedKeyIsToldOnceUntilItRegistersAgain)
{
    addRow("Ctrl + D", "d");
    hotKeys.heldElsewhere.insert({'D', platform::HotKeyFlag::Ctrl});
    engine.ArmTriggers();
    engine.DisarmTriggers();
    // The second arming meets the same refusal and does not tell it again.
    engine.ArmTriggers();
    EXPECT_EQ(host.told.size(), 1u);
    engine.DisarmTriggers();
    hotKeys.heldElsewhere.clear();
    // Registered this time, which clears the key from the refused set.
    engine.ArmTriggers();
    EXPECT_EQ(hotKeys.registered.count(0), 1u);
    engine.DisarmTriggers();
    hotKeys.heldElsewhere.insert({'D', platform::HotKeyFlag::Ctrl});
    engine.ArmTriggers();
    // Refused again after it was had, so it is told a second time.
    EXPECT_EQ(host.told.size(), 2u);
    EXPECT_TRUE(host.notices.empty());
}

// Rows that share a hot key: the key is registered once, under the first enabled row
// that has it, and the row that plays is chosen by the title of the window in front.
TEST_F(EngineTest, ASharedHotKeyIsRegisteredOnceAndPlaysTheRowOfTheWindowInFront)
{
    struct Row {
        const char *trigger;
        const char *filter; // "" for any window
        bool enabled = true;
    };
    const struct {
        const char *name;
        std::vector<Row> rows;
        size_t registeredRow;
        // The row that plays with "My Notes", "Inbox - Mail" and "Terminal" in front;
        // -1 for none.
        std::array<int, 3> played;
    } cases[] = {
        {"one row for any window", {{"Ctrl + A", ""}}, 0, {0, 0, 0}},
        {"two windows", {{"Ctrl + A", "Notes"}, {"Ctrl + A", "Mail"}}, 0, {0, 1, -1}},
        {"any window first", {{"Ctrl + A", ""}, {"Ctrl + A", "Notes"}}, 0, {1, 0, 0}},
        {"any window last", {{"Ctrl + A", "Notes"}, {"Ctrl + A", "Mail"}, {"Ctrl + A", ""}}, 0, {0, 1, 2}},
        {"apart in the list", {{"Ctrl + A", ""}, {"Ctrl + B", ""}, {"Ctrl + A", "Mail"}}, 0, {0, 2, 0}},
        {"texts that name one key", {{"Ctrl + A", "Notes"}, {"Ctrl + a", ""}}, 0, {0, 1, 1}},
        {"a disabled row", {{"Ctrl + A", "Notes", false}, {"Ctrl + A", ""}}, 1, {1, 1, 1}},
    };
    const char *titles[] = {"My Notes", "Inbox - Mail", "Terminal"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty list and no recorded playbacks.
        list.clear();
        hooks.playbacks.clear();
        for (const Row &row : c.rows) {
            addRow(row.trigger, "x").state = row.enabled ? macros::MacroState::Enabled : macros::MacroState::Disabled;
            // The row's filter applies to the window title; empty text matches any window.
            events(list.size() - 1).windowFilter = row.filter;
        }
        for (size_t t = 0; t < 3; ++t) {
            SCOPED_TRACE(titles[t]);
            // A new window with this title is opened and brought to the front before each arming.
            windows.activate(windows.addWindow(titles[t]));
            engine.ArmTriggers();
            std::vector<int> ids;
            // Collects the ids registered for Ctrl + A: the key must appear once, under the first
            // enabled row that has it.
            for (const auto &[id, key] : hotKeys.registered) {
                if (key == std::pair<uint32_t, uint32_t>{'A', platform::HotKeyFlag::Ctrl})
                    ids.push_back(id);
            }
            EXPECT_EQ(ids, (std::vector<int>{static_cast<int>(c.registeredRow)}));
            EXPECT_TRUE(host.told.empty());
            const size_t before = hooks.playbacks.size();
            // One press is handled by the registered row's id, then the engine picks the row that
            // fits the front window.
            EXPECT_TRUE(hotKeys.press('A', platform::HotKeyFlag::Ctrl));
            pump();
            // -1 in the table: no row fits this window, nothing plays and the triggers stay armed.
            if (c.played[t] < 0) {
                EXPECT_EQ(hooks.playbacks.size(), before);
                EXPECT_TRUE(engine.triggersArmed());
                continue;
            }
            ASSERT_EQ(hooks.playbacks.size(), before + 1);
            EXPECT_EQ(engine.currentRow(), static_cast<size_t>(c.played[t]));
            endPass();
        }
        // Disarming releases this case's keys before the list is cleared for the next case.
        engine.DisarmTriggers();
    }
}

// Whether a new macro may have a key whatever the other macros do: not one of the
// program's own keys (the stop key with any further modifiers), not one the desktop
// refuses; a key the macros hold now may be shared.
TEST_F(EngineTest, KeysTheProgramKeepsOrTheDesktopRefusesCannotBeHadByAMacro)
{
    // The activation, stop and enable/disable keys, followed by two numbers the settings hold.
    host.engineSettings = {"Ctrl + Alt + T", "Pause", "Ctrl + Alt + E", 0, 0};
    engine.registerFixedHotKeys();
    // Ctrl + Alt + H is held elsewhere, so the desktop refuses it.
    hotKeys.heldElsewhere.insert({'H', platform::HotKeyFlag::Ctrl | platform::HotKeyFlag::Alt});
    addRow("Ctrl + Alt + S", "s");
    const struct {
        const char *key;
        bool armed;
        std::optional<std::string> refusal;
    } cases[] = {
        {"Ctrl + Alt + F", false, std::nullopt},
        {"Ctrl + Alt + T", false, "Hot key is already used.  Select another."},
        {"Ctrl + Alt + E", false, "Hot key is already used.  Select another."},
        {"Pause", false, "Hot key is already used.  Select another."},
        {"Ctrl + Pause", false, "Hot key is already used.  Select another."},
        {"Ctrl + Alt + H", false, "held by another program (Ctrl + Alt + H)"},
        {"Ctrl + Alt + S", true, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Only this case arms, so the macro holds Ctrl + Alt + S while asked about it; a key a
        // macro holds may be shared.
        if (c.armed)
            engine.ArmTriggers();
        EXPECT_EQ(engine.hotKeyRefusal(c.key), c.refusal);
        // Each case leaves the triggers disarmed, so the next starts from the same state.
        engine.DisarmTriggers();
    }
}

TEST_F(EngineTest, FixedHotKeysShowTheWindowAndSwitchAllMacros)
{
    engine.ArmTriggers();
    // The fixed hot keys' presses arrive as queued messages, handled together by the pump.
    host.post(HotKeyPressed{FixedHotKey::Activation});
    host.post(HotKeyPressed{FixedHotKey::EnableDisable});
    pump();
    EXPECT_EQ(host.shownMainWindow, 1);
    EXPECT_EQ(host.toggledAll, 1);
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, ChangedFixedHotKeysAreRegisteredAnew)
{
    using platform::HotKeyFlag::Alt;
    using platform::HotKeyFlag::Ctrl;
    host.engineSettings.activationHotKey = "Ctrl + Alt + R";
    engine.registerFixedHotKeys();
    engine.ArmTriggers();
    // New settings: the activation, stop and enable/disable keys all change.
    host.engineSettings = {"Ctrl + Alt + T", "F9", "Ctrl + Alt + E", 0, 0};
    engine.ReregisterFixedHotKeys();
    const auto key = [this](int id) { return hotKeys.registered.at(id); };
    // F9, no longer Pause; the stop key works whatever else is held.
    EXPECT_EQ(key(FixedHotKey::Stop), (std::pair<uint32_t, uint32_t>{0x78, platform::HotKeyFlag::AnyOtherModifiers}));
    EXPECT_EQ(key(FixedHotKey::EnableDisable), (std::pair<uint32_t, uint32_t>{'E', Ctrl | Alt}));
    EXPECT_EQ(key(FixedHotKey::Activation), (std::pair<uint32_t, uint32_t>{'T', Ctrl | Alt}));
    // The old stop key, Pause, is no longer registered.
    EXPECT_FALSE(hotKeys.press(19, 0));

    // Disarmed, the activation hot key waits for the next arming.
    engine.DisarmTriggers();
    host.engineSettings.activationHotKey = "Ctrl + Alt + Y";
    engine.ReregisterFixedHotKeys();
    // While disarmed the activation key is not registered, even after a change.
    EXPECT_EQ(hotKeys.registered.count(FixedHotKey::Activation), 0u);
    engine.ArmTriggers();
    // The next arming registers the activation key from the settings as they are now.
    EXPECT_EQ(key(FixedHotKey::Activation), (std::pair<uint32_t, uint32_t>{'Y', Ctrl | Alt}));
}

TEST_F(EngineTest, AMenuMacroRunsTheChosenLinesMacro)
{
    addRow("Ctrl + A", "a", "first");
    auto menuRow = std::make_unique<MacroRow>();
    menuRow->typeText = "Menu";
    menuRow->record->menu = std::make_unique<macros::MenuMacro>();
    menuRow->record->menu->title = "Pick";
    // Each menu line names a macro by trigger and description; the second names one that is not in
    // the list.
    menuRow->record->menu->lines = {{"First", "Ctrl + A", "first"}, {"Gone", "Ctrl + Z", "gone"}};
    list.append(std::move(menuRow));
    engine.ArmTriggers();

    host.menuAnswer = 0;
    // With the answer 0 the menu runs "First", which names row 0, so row 0 plays.
    run(1);
    EXPECT_EQ(host.menusShown, std::vector<std::string>{"Pick"});
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_EQ(engine.currentRow(), 0u);
    endPass();

    host.menuAnswer = 1;
    run(1);
    // With the answer 1 the named macro is missing: no pass starts and the triggers are armed
    // again.
    EXPECT_EQ(hooks.playbacks.size(), 1u);
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, AProgramRowStartsItsProgramsWithoutPlaying)
{
    auto programRow = std::make_unique<MacroRow>();
    programRow->typeText = "Program";
    programRow->record->programs = std::make_unique<std::vector<macros::CCmd>>(
        std::vector<macros::CCmd>{{"/bin/one", "", 1}, {"/bin/two", "-x", 1}});
    list.append(std::move(programRow));
    host.closeAfter = true;
    // A program row starts its programs in order through the launcher and plays no pass.
    run(0);
    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(launcher.launches[1].parameters, "-x");
    EXPECT_TRUE(hooks.playbacks.empty());
    // The close after a command-line run also follows a program row.
    EXPECT_EQ(host.closed, 1);
}

TEST_F(EngineTest, ProgressAndMouseReportsFillTheProgressWindow)
{
    addRow("Ctrl + A", "a");
    events(0).showProgress = 1;
    run(0);
    // The hook library's progress and mouse reports, posted to the main window the playback was
    // given.
    FakeJournalHooks::post(hooks.playbacks.back().mainWindow, TK_WM_PLAYBACK_PROGRESS, 40, 0);
    FakeJournalHooks::post(hooks.playbacks.back().mainWindow, TK_WM_PLAYBACK_MOUSE, 10, 20);
    pump();
    EXPECT_EQ(host.percent, 40);
    // The mouse report's two values are shown as coordinates.
    EXPECT_EQ(host.mouseText, "x=10 y=20");
}

TEST_F(EngineTest, AStrayPlaybackEventWithABadIndexEndsThePassSafely)
{
    addRow("Ctrl + A", "a");
    const std::vector<Ev> stored = Events(events(0));
    run(0);
    // An event report naming place 999, far past the pass's ten events.
    FakeJournalHooks::post(hooks.playbacks.back().mainWindow, TK_WM_PLAYBACK_EVENT, EventCode::Pause, 999);
    pump();
    // The bad place is not read: no pause box is shown, the pass ends, and the stored events and
    // armed triggers are as before.
    EXPECT_TRUE(host.pauses.empty());
    EXPECT_EQ(Events(events(0)), stored);
    EXPECT_TRUE(engine.triggersArmed());
}

TEST_F(EngineTest, AMissingPlaybackLibraryEndsTheRunInsteadOfHanging)
{
    addRow("Ctrl + A", "a");
    // The fake hooks refuse to start the playback.
    hooks.allowPlayback = false;
    run(0);
    // The run ends at once rather than waiting for a pass end that would never come.
    EXPECT_FALSE(engine.playing());
    EXPECT_EQ(events(0).size(), 2u);
    EXPECT_TRUE(engine.triggersArmed());
}

} // namespace
} // namespace tavrik::engine
