// The special events through the engine: every kind built as a typed value and played,
// the malformed texts with what the reader makes of them and what the pass then does, and
// the macro text of each kind as the editor writes and reads it.
#include "engine/testing/engine_bench.h"

#include "editor/macro_text_reader.h"
#include "editor/macro_text_writer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tavrik::engine {
namespace {

namespace EventCode = macros::EventCode;
using playback::ParsedSpecialEvent;
using playback::SpecialEvent;
using playback::SpecialEventError;
using playback::StoredSpecialEvent;
using Problem = playback::SpecialEventProblem;
using testing::EngineBench;
using testing::Ev;
using testing::Events;
using testing::MakeSpecialEvent;
using testing::MakeStoredEvent;

// 15 June 2021, noon UTC: the same date in every time zone but the farthest east.
constexpr int64_t kMidJune2021Ms = int64_t{1'623'758'400} * 1000;
// The head of a pass: the modifier-reset group, then the macro's "a" down and up.
constexpr size_t kEventAt = 8 + 2;

// What became of the pass at a special event.
enum class Outcome {
    PlaysOn, // left to the player, which plays on past it
    Resumed, // handed back, and the player is started again right after it
    PassEnds, // handed back, and nothing after it is played
    SessionEnds, // handed back, and the desktop session is ended
};

struct Played {
    // What the player was given at the event, read as the player reads it.
    ParsedSpecialEvent given;
    // What the host and the session were asked, in order.
    std::vector<std::string> calls;
    // The events the pass put in right after the event.
    uint32_t inserted = 0;
    Outcome outcome = Outcome::PlaysOn;
};

// Plays the macro "a", `event`, "B" down through a fresh engine. The player hands the
// event back when `handBack`, and otherwise plays to the end of the list. The data dialog
// is answered "ok", a pause is continued, mail is sent.
Played PlaySpecial(macros::EventPtr event, bool handBack)
{
    EngineBench bench;
    bench.addRow("Ctrl + A", "a");
    const uint32_t code = event->message;
    bench.events(0).append(std::move(event));
    bench.events(0).append(macros::MakeEvent(TK_WM_KEYDOWN, 'B', 0));
    bench.addRow("Ctrl + B", "xy", "called");
    bench.host.dataAnswers = {std::string("ok")};
    bench.host.nowMs = kMidJune2021Ms;
    const std::vector<Ev> stored = Events(bench.events(0));

    bench.run(0);
    Played played{playback::ParseSpecialEvent(*bench.hooks.playbacks.at(0).list->events[kEventAt]), {}, 0, {}};
    if (handBack) {
        bench.reachSpecial(code);
        bench.host.advance(250); // the wait before keys go on after a dialog
        if (bench.engine.mailing()) {
            bench.host.finishMail();
            bench.pump();
        }
    }
    played.inserted = bench.hooks.playbacks.back().count - static_cast<uint32_t>(8 + stored.size());
    if (!handBack)
        played.outcome = bench.engine.playing() ? Outcome::PlaysOn : Outcome::PassEnds;
    else if (bench.hooks.playbacks.size() == 2 && bench.hooks.playbacks[1].start == kEventAt + 1)
        played.outcome = Outcome::Resumed;
    else
        played.outcome = bench.session.ended.empty() ? Outcome::PassEnds : Outcome::SessionEnds;
    if (bench.engine.playing())
        bench.endPass();

    played.calls = bench.host.calls;
    played.calls.insert(played.calls.end(), bench.session.calls.begin(), bench.session.calls.end());
    EXPECT_EQ(Events(bench.events(0)), stored); // the stored macro is never changed
    EXPECT_EQ(bench.engine.triggersArmed(), played.outcome != Outcome::SessionEnds);
    return played;
}

TEST(SpecialEventPlaybackTest, EveryKindBuiltAsATypedValuePlaysWithItsHostCalls)
{
    using namespace playback;
    const struct {
        std::string_view name;
        SpecialEvent event;
        std::vector<std::string> calls;
        uint32_t inserted;
        Outcome outcome;
    } rows[] = {
        {"a delay is left to the player", Delay{150, 900}, {}, 0, Outcome::PlaysOn},
        {"a sound is left to the player", Sound{"/usr/share/sounds/bell.wav", true}, {}, 0, Outcome::PlaysOn},
        {"a date is typed in before the pass", Datetime{"MM/DD/YYYY"}, {}, 20, Outcome::PlaysOn},
        {"activating a window is left to the player", Activate{"Notes", "/usr/bin/notes", "-n", "/tmp", 1}, {}, 0,
            Outcome::PlaysOn},
        {"an include file that is missing is reported and skipped", Include{"/nonexistent/notes.txt"},
            {"showNotice(Include Error, Tavrik was not able to open /nonexistent/notes.txt for reading.)"}, 0,
            Outcome::PlaysOn},
        {"a pause shows its window where it says and goes on after it", Pause{100, 200, "Check the form"},
            {"showPause(100, 200, Check the form)"}, 0, Outcome::Resumed},
        {"a comment does nothing", Comment{" a note"}, {}, 0, Outcome::PlaysOn},
        {"a library call is left to the player", CallDll{"libdemo.so", "Run"}, {}, 0, Outcome::PlaysOn},
        {"a called macro's events are put in before the pass", CallMacro{"Ctrl + B", "called"}, {}, 4,
            Outcome::PlaysOn},
        {"entered data is typed right after the event", EnterData{"Name"}, {"askEnterData(Name)"}, 4, Outcome::Resumed},
        {"a reboot leaves its run entry and restarts", Reboot{SessionEnd::Reboot, "-r \"Ctrl + A\""},
            {"writeRunOnce(-r \"Ctrl + A\")", "endSession(Reboot)"}, 0, Outcome::SessionEnds},
        {"an email is sent and ends the pass", Email{"to@x", "me@x", "Subject", "Body"},
            {"startEmail(to@x, me@x, Subject, Body)"}, 0, Outcome::PassEnds},
        {"a file operation is left to the player", FileIO{FileOperation::Copy, "/a", "/b"}, {}, 0, Outcome::PlaysOn},
        {"checking mail shows the email list and ends the pass", GetEmail{}, {"showEmailList()"}, 0, Outcome::PassEnds},
        {"a mouse click is left to the player", MouseClick{Click::Double}, {}, 0, Outcome::PlaysOn},
    };
    std::set<size_t> kinds;
    for (const auto &row : rows) {
        kinds.insert(row.event.index());
        SCOPED_TRACE(row.name);
        const uint32_t code = StoredForm(row.event).code;
        const Played played = PlaySpecial(MakeSpecialEvent(row.event), CarriedOutByProgram(code));
        EXPECT_EQ(played.given, ParsedSpecialEvent(row.event));
        EXPECT_EQ(played.calls, row.calls);
        EXPECT_EQ(played.inserted, row.inserted);
        EXPECT_EQ(played.outcome, row.outcome);
    }
    EXPECT_EQ(kinds.size(), std::variant_size_v<SpecialEvent>); // a row for every kind
}

TEST(SpecialEventPlaybackTest, MalformedEventsGiveWhatTheReaderMakesOfThemAndThePassGoesOnOrEnds)
{
    using playback::SessionEnd;
    const struct {
        std::string_view name;
        StoredSpecialEvent stored;
        ParsedSpecialEvent given;
        std::vector<std::string> calls;
        Outcome outcome;
        // The player hands the event back to the program (it does so for the commands the
        // program carries out).
        bool handBack = false;
        uint32_t inserted = 0;
    } rows[] = {
        // Commands the player carries out: the reader refuses them, and the player tells
        // why, skips them and plays on. The engine leaves them as they are.
        {"an activate of no known form", {EventCode::Activate, 0, 0, "Q(x)"},
            SpecialEventError{EventCode::Activate, Problem::UnknownActivateForm, "Q(x)"}, {}, Outcome::PlaysOn},
        {"an activate without a title", {EventCode::Activate, 0, 0, "A()"},
            SpecialEventError{EventCode::Activate, Problem::NothingToActivate, "A()"}, {}, Outcome::PlaysOn},
        {"a launch without a program", {EventCode::Activate, 0, 0, "L()(-n)()(0)"},
            SpecialEventError{EventCode::Activate, Problem::NothingToActivate, "L()(-n)()(0)"}, {}, Outcome::PlaysOn},
        {"a library call without its function", {EventCode::CallDll, 0, 0, "(libdemo.so)"},
            SpecialEventError{EventCode::CallDll, Problem::NoFunction, "(libdemo.so)"}, {}, Outcome::PlaysOn},
        {"a library call of nothing", {EventCode::CallDll, 0, 0, "libdemo.so"},
            SpecialEventError{EventCode::CallDll, Problem::NoLibrary, "libdemo.so"}, {}, Outcome::PlaysOn},
        {"a file operation of no known kind", {EventCode::FileIO, 0, 0, "(Move)(/a)(/b)"},
            SpecialEventError{EventCode::FileIO, Problem::UnknownFileOperation, "(Move)(/a)(/b)"}, {},
            Outcome::PlaysOn},
        {"a copy without its target", {EventCode::FileIO, 0, 0, "(Copy)(/a)"},
            SpecialEventError{EventCode::FileIO, Problem::NoTargetFile, "(Copy)(/a)"}, {}, Outcome::PlaysOn},
        {"a delete without its file", {EventCode::FileIO, 0, 0, "(Delete)()"},
            SpecialEventError{EventCode::FileIO, Problem::NoSourceFile, "(Delete)()"}, {}, Outcome::PlaysOn},
        {"a mouse click of no known kind", {EventCode::MouseClick, 0, 7, ""},
            SpecialEventError{EventCode::MouseClick, Problem::UnknownClick, "7"}, {}, Outcome::PlaysOn},
        {"a number between the codes", {EventCode::Unused1041, 0, 5, ""},
            SpecialEventError{EventCode::Unused1041, Problem::NotACommand, ""}, {}, Outcome::PlaysOn},
        {"a number between the codes that a player hands back", {EventCode::Unused1052, 0, 5, ""},
            SpecialEventError{EventCode::Unused1052, Problem::NotACommand, ""}, {}, Outcome::PassEnds, true},
        // Commands the program carries out: a field that is not there reads as empty and a
        // position that is no number as 0, as they always have, and the command goes ahead.
        {"a pause without fields", {EventCode::Pause, 0, 0, "Check the form"}, playback::Pause{0, 0, ""},
            {"showPause(0, 0, )"}, Outcome::Resumed, true},
        {"a pause at no number", {EventCode::Pause, 0, 0, "(left)(12px)(m"}, playback::Pause{0, 12, "m"},
            {"showPause(0, 12, m)"}, Outcome::Resumed, true},
        {"data without brackets", {EventCode::EnterData, 0, 0, "Name"}, playback::EnterData{""}, {"askEnterData()"},
            Outcome::Resumed, true, 4},
        {"a reboot of no known mode", {EventCode::Reboot, 0, 0, "(Reset)"}, playback::Reboot{SessionEnd::LogOff, ""},
            {"endSession(LogOff)"}, Outcome::SessionEnds, true},
        {"an email with its address only", {EventCode::Email, 0, 0, "(to@x)"}, playback::Email{"to@x", "", "", ""},
            {"startEmail(to@x, , , )"}, Outcome::PassEnds, true},
        {"a call of a macro without brackets", {EventCode::CallMacro, 0, 0, "Ctrl + B"}, playback::CallMacro{"", ""},
            {"showNotice(Tavrik, The macro  -  could not be found.  It will be skipped.)"}, Outcome::PlaysOn},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Played played = PlaySpecial(MakeStoredEvent(row.stored), row.handBack);
        EXPECT_EQ(played.given, row.given);
        EXPECT_EQ(played.calls, row.calls);
        EXPECT_EQ(played.inserted, row.inserted);
        EXPECT_EQ(played.outcome, row.outcome);
    }
}

// The typed values are stored as the editor has always written and read them: the macro
// text and (through the same stored events) the macro file are unchanged.
TEST(SpecialEventPlaybackTest, EachKindKeepsTheMacroTextTheEditorWritesAndReads)
{
    using namespace playback;
    const struct {
        SpecialEvent event;
        std::string_view text;
    } rows[] = {
        {Delay{150, 900}, "<Delay (150-900)>"},
        {Sound{"/tmp/a.wav", true}, "<Sound:W(/tmp/a.wav)>"},
        {Datetime{"MM/DD/YYYY"}, "<Datetime:MM/DD/YYYY>"},
        {Activate{"Notes", "/usr/bin/notes", "-n", "/tmp", 1}, "<Activate:X(Notes)(/usr/bin/notes)(-n)(/tmp)(1)>"},
        {Include{"notes.txt"}, "<Include:notes.txt>"},
        {Pause{100, 200, "Check the form"}, "<Pause:(100)(200)(Check the form)>"},
        {Comment{" a note"}, "<Comment: a note>"},
        {CallDll{"libdemo.so", "Run"}, "<CallDLL:(libdemo.so)(Run)>"},
        {CallMacro{"Ctrl + B", "called"}, "<CallMacro:(Ctrl + B)(called)>"},
        {EnterData{"Name"}, "<EnterData:(Name)>"},
        {Reboot{SessionEnd::Reboot, "-r \"Ctrl + A\""}, "<Reboot:(Restart)(-r \"Ctrl + A\")>"},
        {Email{"to@x", "me@x", "Subject", "Body"}, "<Email:(to@x)(me@x)(Subject)(Body)>"},
        {FileIO{FileOperation::Delete, "/a", ""}, "<FileIO:(Delete)(/a)>"},
        {GetEmail{}, "<GetEmail>"},
        {MouseClick{Click::Double}, "<MouseClick:(1)>"},
    };
    const platform::UsKeyNames keys;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        macros::EventList written;
        written.append(MakeSpecialEvent(row.event));
        std::string text;
        size_t position = 0;
        editor::FormatEventList(keys, written, editor::FormatMode::Whole, text, position);
        EXPECT_EQ(text, row.text);
        macros::EventList read;
        ASSERT_TRUE(editor::ParseMacroText(keys, row.text, read));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(ParseSpecialEvent(read[0]), ParsedSpecialEvent(row.event));
    }
}

} // namespace
} // namespace tavrik::engine
