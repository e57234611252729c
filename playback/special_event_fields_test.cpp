/*
 * Pins the field reader and the four special-event parsers to examples of their accepted forms and
 * of the inputs they refuse or default.
 */
#include "special_event_fields.h"

#include <gtest/gtest.h>

namespace tavrik::playback {
namespace {

TEST(ReadFields, ReadsUpToTheFirstClosingBracket)
{
    EXPECT_EQ(ReadFields("(a)(b c)()(d"), (std::vector<std::string>{"a", "b c", "", "d"}));
    EXPECT_EQ(ReadFields("no fields"), std::vector<std::string>{});
    // Reading stops at the x, so the later "(b)" is never seen.
    EXPECT_EQ(ReadFields("(a)x(b)"), std::vector<std::string>{"a"});
    // A start offset skips the form letter, as ParseSound does for W.
    EXPECT_EQ(ReadFields("W(song.wav)", 1), std::vector<std::string>{"song.wav"});
}

TEST(ParseSound, BeepFileAndWait)
{
    EXPECT_TRUE(ParseSound("Beep").beep);
    const SoundParams file = ParseSound("(/usr/share/sounds/a.wav)");
    EXPECT_FALSE(file.beep);
    EXPECT_FALSE(file.wait);
    EXPECT_EQ(file.file, "/usr/share/sounds/a.wav");
    const SoundParams waiting = ParseSound("W(a b.wav)");
    EXPECT_TRUE(waiting.wait);
    EXPECT_EQ(waiting.file, "a b.wav");
    // An empty file name falls back to the beep.
    EXPECT_TRUE(ParseSound("W()").beep);
    EXPECT_TRUE(ParseSound("").beep);
}

TEST(ParseActivate, TheThreeForms)
{
    const ActivateParams a = ParseActivate("A(Untitled - Notepad)");
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.title, "Untitled - Notepad");
    EXPECT_TRUE(a.program.empty());

    const ActivateParams x = ParseActivate("X(Editor)(/usr/bin/editor)(-n file.txt)(/tmp)(3)");
    EXPECT_TRUE(x.valid);
    EXPECT_EQ(x.title, "Editor");
    EXPECT_EQ(x.program, "/usr/bin/editor");
    EXPECT_EQ(x.parameters, "-n file.txt");
    EXPECT_EQ(x.folder, "/tmp");
    EXPECT_EQ(x.delaySeconds, 3);

    // The L program can be any string to open, not only a path. The empty parameters and folder
    // still count as fields, so the delay lands in the fourth.
    const ActivateParams l = ParseActivate("L(mailto:someone@example.com)()()(0)");
    EXPECT_TRUE(l.valid);
    EXPECT_TRUE(l.title.empty());
    EXPECT_EQ(l.program, "mailto:someone@example.com");
    EXPECT_EQ(l.delaySeconds, 0);

    // A negative delay parses but is clamped to 0; a non-number fails to parse and also gives 0.
    EXPECT_EQ(ParseActivate("L(prog)()()(-4)").delaySeconds, 0);
    EXPECT_EQ(ParseActivate("L(prog)()()(abc)").delaySeconds, 0);
    // An A with an empty title and an unknown form letter are both invalid.
    EXPECT_FALSE(ParseActivate("A()").valid);
    EXPECT_FALSE(ParseActivate("Q(x)").valid);
    EXPECT_FALSE(ParseActivate("").valid);
}

TEST(ParseFileOperation, CopyRenameDeleteAndIncomplete)
{
    const FileOperation copy = ParseFileOperation("(Copy)(/a)(/b)");
    EXPECT_EQ(copy.kind, FileOperation::Copy);
    EXPECT_EQ(copy.source, "/a");
    EXPECT_EQ(copy.target, "/b");
    EXPECT_EQ(ParseFileOperation("(Rename)(/a)(/c)").kind, FileOperation::Rename);
    const FileOperation removal = ParseFileOperation("(Delete)(/a)");
    EXPECT_EQ(removal.kind, FileOperation::Delete);
    EXPECT_EQ(removal.source, "/a");
    // Copy without a target and Delete with an empty source are refused, as is any name outside
    // the three.
    EXPECT_EQ(ParseFileOperation("(Copy)(/a)").kind, FileOperation::Invalid);
    EXPECT_EQ(ParseFileOperation("(Delete)()").kind, FileOperation::Invalid);
    EXPECT_EQ(ParseFileOperation("(Move)(/a)(/b)").kind, FileOperation::Invalid);
}

TEST(ParseCallLibrary, LibraryAndFunction)
{
    const CallLibraryParams call = ParseCallLibrary("(libdemo.so)(Run)");
    EXPECT_EQ(call.library, "libdemo.so");
    EXPECT_EQ(call.function, "Run");
    // Empty text gives no fields, so both names stay empty and nothing fails.
    EXPECT_TRUE(ParseCallLibrary("").library.empty());
}

} // namespace
} // namespace tavrik::playback
