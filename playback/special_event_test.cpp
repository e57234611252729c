/*
 * Checks the typed special-event reader. Each command code's text reads into its typed event or
 * into a SpecialEventError naming the problem. Every kind writes a stored form that reads back as
 * the same value, and error messages name the command and the stored text. The helpers build a
 * stored event with both numeric parameters zero.
 */
#include "special_event.h"

#include <gtest/gtest.h>

namespace tavrik::playback {
namespace {

namespace EventCode = macros::EventCode;

ParsedSpecialEvent Parse(uint32_t code, std::string text)
{
    return ParseSpecialEvent(StoredSpecialEvent{code, 0, 0, std::move(text)});
}

// The event a text reads as; a failed check when it does not read.
template <class Kind>
Kind Read(uint32_t code, std::string text)
{
    const ParsedSpecialEvent parsed = Parse(code, text);
    const auto *event = std::get_if<SpecialEvent>(&parsed);
    EXPECT_TRUE(event != nullptr && std::holds_alternative<Kind>(*event)) << text;
    // Returning a default Kind after a failed check lets the remaining expectations run instead of
    // reading a missing value.
    return event != nullptr && std::holds_alternative<Kind>(*event) ? std::get<Kind>(*event) : Kind{};
}

SpecialEventProblem ProblemOf(uint32_t code, std::string text)
{
    const ParsedSpecialEvent parsed = Parse(code, text);
    const auto *error = std::get_if<SpecialEventError>(&parsed);
    EXPECT_NE(error, nullptr) << text;
    // The NotACommand fallback is only returned after EXPECT_NE has already failed the test.
    return error != nullptr ? error->problem : SpecialEventProblem::NotACommand;
}

// ReadFields is reached here through special_event.h. The same cases pin where fields stop: at the
// first non-'(' character, or at the end for an unclosed field.
TEST(ReadFields, ReadsUpToTheFirstClosingBracket)
{
    EXPECT_EQ(ReadFields("(a)(b c)()(d"), (std::vector<std::string>{"a", "b c", "", "d"}));
    EXPECT_EQ(ReadFields("no fields"), std::vector<std::string>{});
    EXPECT_EQ(ReadFields("(a)x(b)"), std::vector<std::string>{"a"});
    EXPECT_EQ(ReadFields("W(song.wav)", 1), std::vector<std::string>{"song.wav"});
}

TEST(ParseSpecialEvent, SoundBeepFileAndWait)
{
    // Sound exposes beep() as a method. The texts with no file, "W()" and the empty text, still
    // read as a beep.
    EXPECT_TRUE(Read<Sound>(EventCode::Sound, "Beep").beep());
    const Sound file = Read<Sound>(EventCode::Sound, "(/usr/share/sounds/a.wav)");
    EXPECT_FALSE(file.beep());
    EXPECT_FALSE(file.waitForEnd);
    EXPECT_EQ(file.file, "/usr/share/sounds/a.wav");
    const Sound waiting = Read<Sound>(EventCode::Sound, "W(a b.wav)");
    EXPECT_TRUE(waiting.waitForEnd);
    EXPECT_EQ(waiting.file, "a b.wav");
    EXPECT_TRUE(Read<Sound>(EventCode::Sound, "W()").beep());
    EXPECT_TRUE(Read<Sound>(EventCode::Sound, "").beep());
}

TEST(ParseSpecialEvent, TheThreeFormsOfActivate)
{
    const Activate a = Read<Activate>(EventCode::Activate, "A(Untitled - Notepad)");
    EXPECT_EQ(a.title, "Untitled - Notepad");
    EXPECT_TRUE(a.program.empty());

    const Activate x = Read<Activate>(EventCode::Activate, "X(Editor)(/usr/bin/editor)(-n file.txt)(/tmp)(3)");
    EXPECT_EQ(x.title, "Editor");
    EXPECT_EQ(x.program, "/usr/bin/editor");
    EXPECT_EQ(x.parameters, "-n file.txt");
    EXPECT_EQ(x.folder, "/tmp");
    EXPECT_EQ(x.delaySeconds, 3);

    const Activate l = Read<Activate>(EventCode::Activate, "L(mailto:someone@example.com)()()(0)");
    EXPECT_TRUE(l.title.empty());
    EXPECT_EQ(l.program, "mailto:someone@example.com");
    EXPECT_EQ(l.delaySeconds, 0);

    EXPECT_EQ(Read<Activate>(EventCode::Activate, "L(prog)()()(-4)").delaySeconds, 0);
    EXPECT_EQ(Read<Activate>(EventCode::Activate, "L(prog)()()(abc)").delaySeconds, 0);
    // Refusals say why: an empty A title is NothingToActivate, while an unknown or missing form
    // letter is UnknownActivateForm.
    EXPECT_EQ(ProblemOf(EventCode::Activate, "A()"), SpecialEventProblem::NothingToActivate);
    EXPECT_EQ(ProblemOf(EventCode::Activate, "Q(x)"), SpecialEventProblem::UnknownActivateForm);
    EXPECT_EQ(ProblemOf(EventCode::Activate, ""), SpecialEventProblem::UnknownActivateForm);
}

TEST(ParseSpecialEvent, FileIOCopyRenameDeleteAndIncomplete)
{
    const FileIO copy = Read<FileIO>(EventCode::FileIO, "(Copy)(/a)(/b)");
    EXPECT_EQ(copy.operation, FileOperation::Copy);
    EXPECT_EQ(copy.source, "/a");
    EXPECT_EQ(copy.target, "/b");
    EXPECT_EQ(Read<FileIO>(EventCode::FileIO, "(Rename)(/a)(/c)").operation, FileOperation::Rename);
    const FileIO removal = Read<FileIO>(EventCode::FileIO, "(Delete)(/a)");
    EXPECT_EQ(removal.operation, FileOperation::Delete);
    EXPECT_EQ(removal.source, "/a");
    // Each incomplete file operation gets its own problem: missing target, empty source, unknown
    // operation name.
    EXPECT_EQ(ProblemOf(EventCode::FileIO, "(Copy)(/a)"), SpecialEventProblem::NoTargetFile);
    EXPECT_EQ(ProblemOf(EventCode::FileIO, "(Delete)()"), SpecialEventProblem::NoSourceFile);
    EXPECT_EQ(ProblemOf(EventCode::FileIO, "(Move)(/a)(/b)"), SpecialEventProblem::UnknownFileOperation);
}

TEST(ParseSpecialEvent, CallDllLibraryAndFunction)
{
    const CallDll call = Read<CallDll>(EventCode::CallDll, "(libdemo.so)(Run)");
    EXPECT_EQ(call.library, "libdemo.so");
    EXPECT_EQ(call.function, "Run");
    // CallDll refuses an absent library or function, where ParseCallLibrary alone would return
    // empty names.
    EXPECT_EQ(ProblemOf(EventCode::CallDll, ""), SpecialEventProblem::NoLibrary);
    EXPECT_EQ(ProblemOf(EventCode::CallDll, "(libdemo.so)"), SpecialEventProblem::NoFunction);
}

// One row per kind: the typed value, the stored form it is written as (the texts the
// macro text and the macro file keep), and the same value read back from that form.
TEST(ParseSpecialEvent, EveryKindReadsBackFromItsStoredForm)
{
    // Each row is checked both ways. Delay keeps its two numbers in paramL and paramH with empty
    // text, and MouseClick keeps its kind in paramH (Right is 3). Datetime, Include and Comment
    // keep their text bare. Activate is written as A, X or L depending on which of title and
    // program are set. LogOff and PowerOff are written as Logoff and Shutdown, and a Delete has no
    // target field.
    const struct {
        SpecialEvent event;
        StoredSpecialEvent stored;
    } rows[] = {
        {Delay{250, 900}, {EventCode::Delay, 250, 900, ""}},
        {Sound{}, {EventCode::Sound, 0, 0, "Beep"}},
        {Sound{"/tmp/a.wav", true}, {EventCode::Sound, 0, 0, "W(/tmp/a.wav)"}},
        {Datetime{"MM/DD/YY"}, {EventCode::Datetime, 0, 0, "MM/DD/YY"}},
        {Activate{"Notes", "", "", "", 0}, {EventCode::Activate, 0, 0, "A(Notes)"}},
        {Activate{"Notes", "/bin/notes", "-n", "/tmp", 2},
            {EventCode::Activate, 0, 0, "X(Notes)(/bin/notes)(-n)(/tmp)(2)"}},
        {Activate{"", "/bin/notes", "", "", 0}, {EventCode::Activate, 0, 0, "L(/bin/notes)()()(0)"}},
        {Include{"notes.txt"}, {EventCode::Include, 0, 0, "notes.txt"}},
        {Pause{-5, 200, "Check the form"}, {EventCode::Pause, 0, 0, "(-5)(200)(Check the form)"}},
        {Comment{" a note"}, {EventCode::Comment, 0, 0, " a note"}},
        {CallDll{"libdemo.so", "Run"}, {EventCode::CallDll, 0, 0, "(libdemo.so)(Run)"}},
        {CallMacro{"Ctrl + B", "called"}, {EventCode::CallMacro, 0, 0, "(Ctrl + B)(called)"}},
        {EnterData{"Name"}, {EventCode::EnterData, 0, 0, "(Name)"}},
        {Reboot{SessionEnd::LogOff, ""}, {EventCode::Reboot, 0, 0, "(Logoff)()"}},
        {Reboot{SessionEnd::PowerOff, "-r \"A\" \"/a.tvx\""},
            {EventCode::Reboot, 0, 0, "(Shutdown)(-r \"A\" \"/a.tvx\")"}},
        {Email{"to@x", "me@x", "Hi", "Line\r\nnext"}, {EventCode::Email, 0, 0, "(to@x)(me@x)(Hi)(Line\r\nnext)"}},
        {FileIO{FileOperation::Rename, "/a", "/b"}, {EventCode::FileIO, 0, 0, "(Rename)(/a)(/b)"}},
        {FileIO{FileOperation::Delete, "/a", ""}, {EventCode::FileIO, 0, 0, "(Delete)(/a)"}},
        {GetEmail{}, {EventCode::GetEmail, 0, 0, ""}},
        {MouseClick{Click::Right}, {EventCode::MouseClick, 0, 3, ""}},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(StoredForm(row.event), row.stored) << row.stored.text;
        // Wrapping the row's event in ParsedSpecialEvent compares the whole variant, so a read
        // into another kind or into an error fails too.
        EXPECT_EQ(ParseSpecialEvent(row.stored), ParsedSpecialEvent(row.event)) << row.stored.text;
    }
}

TEST(ParseSpecialEvent, PausePositionsAreReadAsTheProgramHasAlwaysReadThem)
{
    // Pause's x comes from its first field. The rows show that leading whitespace and one '+' are
    // accepted and digits are read up to the first non-digit. Empty, non-numeric and doubly signed
    // text reads as 0, as does a number too large for any integer.
    const struct {
        std::string_view field;
        int32_t x;
    } rows[] = {
        {"120", 120}, {" -3", -3}, {"+7", 7}, {"12px", 12}, {"", 0}, {"left", 0}, {"+-5", 0},
        {"99999999999999999999", 0}, // beyond any integer
    };
    // The second and third fields are fixed so that only the x field varies.
    for (const auto &row : rows)
        EXPECT_EQ(Read<Pause>(EventCode::Pause, "(" + std::string(row.field) + ")(1)(m)").x, row.x) << row.field;
}

TEST(ParseSpecialEvent, CodesThatAreNoCommandAreRefused)
{
    // A keyboard message, the unused codes inside the range and the first code after MouseClick
    // are all refused with NotACommand. The error keeps the code and the stored text unchanged.
    for (const uint32_t code : {uint32_t{TK_WM_KEYDOWN}, EventCode::Unused1041, EventCode::Unused1042,
             EventCode::Unused1044, EventCode::Unused1052, EventCode::MouseClick + 1}) {
        const ParsedSpecialEvent parsed = Parse(code, "(x)");
        EXPECT_EQ(parsed, ParsedSpecialEvent(SpecialEventError{code, SpecialEventProblem::NotACommand, "(x)"})) << code;
    }
}

TEST(ErrorText, NamesTheCommandAndWhatWasStored)
{
    using Problem = SpecialEventProblem;
    // The message uses the display name CallDLL, not the enum's spelling. A bad MouseClick reports
    // its kind instead of text, and a non-command reports only its number.
    EXPECT_EQ(ErrorText({EventCode::Activate, Problem::NothingToActivate, "A()"}), "Activate: cannot read \"A()\"");
    EXPECT_EQ(ErrorText({EventCode::CallDll, Problem::NoFunction, "(x.so)"}), "CallDLL: cannot read \"(x.so)\"");
    EXPECT_EQ(
        ErrorText({EventCode::FileIO, Problem::NoSourceFile, "(Delete)()"}), "FileIO: cannot read \"(Delete)()\"");
    EXPECT_EQ(ErrorText({EventCode::MouseClick, Problem::UnknownClick, "7"}), "MouseClick: unknown kind 7");
    EXPECT_EQ(ErrorText({EventCode::Unused1041, Problem::NotACommand, ""}), "event 1041 is no command");
}

} // namespace
} // namespace tavrik::playback
