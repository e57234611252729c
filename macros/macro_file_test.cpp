/*
 * Tests loading and saving of macro files. Each version fixture is loaded and compared as JSON
 * against its golden file, and saved lists are read back and compared field by field. The tests
 * also cover progress reports and cancelling, failure reports and their user text, truncated and
 * oversized input, hot key conflicts on import, and include file reading. Every MacroFileTest test
 * works in its own temporary folder, and every load goes through the load helper. BuildEveryKind
 * supplies one recorded, one program and one menu macro that several tests save, change and
 * reload.
 */
#include "macros/macro_file.h"

#include "macros/macro_json.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavrik::macros {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScriptedMessageBoxes;

// Reads in binary so CR LF pairs are compared byte for byte; a file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary mode writes "\r\n" and embedded zero bytes exactly as given, replacing any earlier
// content.
void WriteFile(const fs::path &path, std::string_view content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Fixtures live in the directory named by TAVRIK_FIXTURES_DIR, not in the per-test temporary
// folder.
std::string Fixture(const std::string &name)
{
    return std::string(TAVRIK_FIXTURES_DIR) + "/" + name;
}

// Each test gets a fresh temporary folder, and m_boxes is held for the whole test.
class MacroFileTest : public ::testing::Test {
protected:
    fs::path path(const std::string &name) const { return m_folder / name; }

    // Passes an empty third argument to LoadMacroFile; the options' first field is the hot key
    // handler and the second the progress callback, as the calls below use them.
    LoadResult load(MacroList &list, const std::string &file, const LoadOptions &options = {})
    {
        return LoadMacroFile(list, file, {}, options);
    }

    // Saves a list and loads the result back into a new list.
    MacroList roundTrip(MacroList &list)
    {
        // Always the same file, so a second round trip overwrites it; the round trip test reads it
        // after its second call.
        const std::string file = path("round.tvx");
        EXPECT_TRUE(SaveMacroFile(list, file));
        MacroList loaded;
        EXPECT_TRUE(load(loaded, file).ok());
        return loaded;
    }

    // Declared before m_folder so the folder exists when m_folder takes its path.
    platform::testing::TemporaryFolder m_temporaryFolder{"tavrik-macro-file"};
    fs::path m_folder = m_temporaryFolder.path();
    ScriptedMessageBoxes m_boxes;
};

TEST_F(MacroFileTest, EveryVersionReadsAsItsTablesSay)
{
    // Seven readable versions; v1_7 is refused and is tested on its own below.
    for (const char *version : {"v1_0", "v1_1", "v1_2", "v1_3", "v1_4", "v1_5", "v1_6"}) {
        MacroList list;
        // The report's version line is passed on to the JSON so the golden text also records which
        // header was read.
        const LoadResult report = load(list, Fixture(std::string(version) + ".tvx"));
        ASSERT_TRUE(report.ok()) << version;
        std::string expected = ReadFile(Fixture(std::string(version) + ".json"));
        // Assumes the golden file is not empty.
        expected.pop_back(); // the golden file ends with a line break
        EXPECT_EQ(MacroListJson(list, report.versionLine), expected) << version;
    }
}

// The progress of a long load grows with the bytes read, and a stop ends the load there.
TEST_F(MacroFileTest, ProgressFollowsTheBytesReadAndStopsTheLoad)
{
    // Records each report and answers false once stopAfter reports have been seen: with stopAfter
    // 2 the first call returns true (size 1 < 2) and the second returns false.
    struct Steps final : LoadProgress {
        bool keepLoading(uint64_t bytesRead, uint64_t fileBytes) override
        {
            steps.emplace_back(bytesRead, fileBytes);
            return steps.size() < stopAfter;
        }
        std::vector<std::pair<uint64_t, uint64_t>> steps;
        size_t stopAfter = SIZE_MAX;
    };
    MacroList list;
    // 2000 menu macros make the file long enough for the load to report progress several times (at
    // least five are required below).
    for (int i = 0; i < 2000; ++i) {
        auto row = std::make_unique<MacroRow>();
        row->record->trigger = "t" + std::to_string(i);
        row->typeText = "Menu";
        row->record->menu = std::make_unique<MenuMacro>();
        list.append(std::move(row));
    }
    const std::string file = path("many.tvx").string();
    ASSERT_TRUE(SaveMacroFile(list, file));
    const uint64_t size = fs::file_size(file);

    Steps all;
    MacroList loaded;
    // No hot key handler, progress only.
    ASSERT_TRUE(load(loaded, file, {nullptr, &all}).ok());
    EXPECT_EQ(loaded.size(), 2000u);
    ASSERT_GE(all.steps.size(), 5u);
    // Every report names the full file size as total, and the bytes read never exceed it and never
    // go backwards.
    for (size_t i = 0; i < all.steps.size(); ++i) {
        EXPECT_EQ(all.steps[i].second, size);
        EXPECT_LE(all.steps[i].first, size);
        if (i > 0) {
            EXPECT_GE(all.steps[i].first, all.steps[i - 1].first);
        }
    }

    Steps stop;
    // The load must stop at the second report, return Cancelled, and keep the macros added before
    // the stop, fewer than all 2000.
    stop.stopAfter = 2;
    MacroList part;
    const LoadResult cancelled = load(part, file, {nullptr, &stop});
    EXPECT_EQ(cancelled.status, LoadStatus::Cancelled);
    EXPECT_EQ(stop.steps.size(), 2u);
    EXPECT_EQ(part.size(), cancelled.macrosAdded);
    EXPECT_LT(part.size(), 2000u);
}

// The same kind of event reads differently by file version: v1_4 keeps events with paramL 0, v1_5
// drops them.
TEST_F(MacroFileTest, ZeroParamLEventsDropOnlyFromNewerVersions)
{
    MacroList old;
    ASSERT_TRUE(load(old, Fixture("v1_4.tvx")).ok());
    EXPECT_EQ(old.row(0).record->eventList->size(), 3u); // the mouse event at x = 0 stays
    MacroList newer;
    ASSERT_TRUE(load(newer, Fixture("v1_5.tvx")).ok());
    const EventList &events = *newer.row(0).record->eventList;
    ASSERT_EQ(events.size(), 3u); // mouse move and Delay with paramL 0 are gone
    EXPECT_EQ(events[0].message, EventCode::Email);
    EXPECT_EQ(events[1].message, EventCode::GetEmail);
    EXPECT_EQ(events[2].message, EventCode::MouseClick);
}

TEST_F(MacroFileTest, IncompatibleFileIsRefusedAndLeftAlone)
{
    const std::string before = ReadFile(Fixture("v1_7.tvx"));
    MacroList list;
    const LoadResult result = load(list, Fixture("v1_7.tvx"));
    EXPECT_EQ(result.status, LoadStatus::Incompatible);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(result.message,
        "Tavrik detected that your macros are not compatible with this version.  You "
        "will need to re-record your macros.");
    EXPECT_EQ(result.line, 1u);
    EXPECT_EQ(ReadFile(Fixture("v1_7.tvx")), before);
}

TEST_F(MacroFileTest, MissingFileMakesTheListUntitledQuietly)
{
    MacroList list;
    list.setFileName(path("gone.tvx").string());
    // Given an empty file name while the list names a file that does not exist, the load reports
    // the system error only as detail, shows the user nothing, and the list's name falls back to
    // Untitled.
    const LoadResult result = load(list, "");
    EXPECT_EQ(result.status, LoadStatus::CannotOpen);
    EXPECT_EQ(result.message, ""); // nothing to tell the user
    EXPECT_EQ(result.detail, "No such file or directory");
    EXPECT_EQ(list.fileName(), "Untitled");
}

// The user is told which file could not be read and why; a file that is there but is no
// macro file keeps the reader's own message as the first sentence.
TEST_F(MacroFileTest, FailureTextSaysWhichFileAndWhy)
{
    // A named pipe stands for the "not a regular file" case.
    const fs::path fifo = path("pipe.tvx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteFile(path("empty.tvx"), "");
    WriteFile(path("notes.tvx"), "Shopping\r\nmilk\r\n");
    // The literal is split so the hex escape ends at \x7f instead of taking the following E, and
    // the length 10 is given because the bytes contain zeros that would end a C string.
    WriteFile(path("binary.tvx"),
        std::string("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
            10) +
            std::string(200, 'x'));
    const std::string cannotOpen = "Tavrik was not able to open \"";
    const std::string incompatible(kIncompatibleFileText);
    // Each case gives the file, the sentence the text must start with, and a piece of the reason
    // that must appear somewhere in it.
    const struct {
        fs::path file;
        std::string firstSentence;
        std::string why;
    } cases[] = {
        {path("gone.tvx"), cannotOpen, "There is no such file."},
        {path("no folder") / "gone.tvx", cannotOpen, "There is no such file."},
        {m_folder, cannotOpen, "It is a folder, not a macro file."},
        {fifo, cannotOpen, "It is not a regular file."},
        {path("empty.tvx"), incompatible, "\" is empty."},
        {path("notes.tvx"), incompatible, "\" is not a Tavrik macro file (line 1: \"Shopping\")."},
        {path("binary.tvx"), incompatible, "(line 1: \"?ELF??????"},
        {Fixture("v1_7.tvx"), incompatible,
            "\" was written by a version of Tavrik that this one cannot read (line 1: \"Tavrik 6.0, Data Stream "
            "Version 1.7\")."},
    };
    // For every case the text starts with the expected sentence, quotes the full path, contains
    // the reason, and nothing is loaded.
    for (const auto &c : cases) {
        MacroList list;
        const std::string text = LoadFailureText(load(list, c.file.string()));
        EXPECT_TRUE(text.starts_with(c.firstSentence)) << text;
        EXPECT_NE(text.find("\"" + c.file.string() + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        EXPECT_TRUE(list.empty()) << c.file;
    }

    MacroList loaded;
    // A successful load produces no failure text at all.
    EXPECT_EQ(LoadFailureText(load(loaded, Fixture("v1_6.tvx"))), "");
}

TEST_F(MacroFileTest, FailureTextForAFileWithoutReadPermission)
{
    // File permissions do not stop root, so the check would fail for the wrong reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const fs::path locked = path("locked.tvx");
    // Valid content, so removing every permission bit is the only thing that makes the load fail.
    WriteFile(locked, std::string(kCurrentVersionLine) + "\r\n0\r\n");
    fs::permissions(locked, fs::perms::none);
    MacroList list;
    const std::string text = LoadFailureText(load(list, locked.string()));
    // The exact text: first sentence, a blank line, then the reason.
    EXPECT_EQ(text,
        "Tavrik was not able to open \"" + locked.string() +
            "\" for reading.\n\nYou do not have permission to read it.");
}

// Row 0 is a recorded macro with six events, of which the reader drops the mouse move, leaving
// five. Row 1 is a program macro with two commands. Row 2 is a menu whose lines match rows 1 and 0
// by trigger and description.
MacroList BuildEveryKind()
{
    MacroList list;
    auto recorded = std::make_unique<MacroRow>();
    recorded->description = "Types";
    recorded->date = "March 04, 2026";
    // Saved as a state number and read back with secure set to 1.
    recorded->state = MacroState::SecureDisabled;
    recorded->record->trigger = "Ctrl + Alt + T";
    // Read back as "one\ntwo\n", as checked in the round trip test.
    recorded->record->notes = "one\n\ntwo";
    recorded->record->scheduleId = -5;
    auto &events = *(recorded->record->eventList = std::make_unique<EventList>());
    // The trailing spaces are gone after a reload ("Editor").
    events.windowFilter = "Editor  ";
    recorded->typeText = RecordedTypeText("Editor");
    events.speed = 3;
    events.reserved = {-1, 0, 1, 2};
    // A paramH with its top bit set checks that a value written in its signed reading comes back
    // as the same unsigned number.
    events.append(MakeEvent(TK_WM_KEYDOWN, 0x1E41, 0xC0000001u, 12345));
    events.append(MakeEvent(TK_WM_MOUSEMOVE, 0, 99)); // x = 0: dropped by the reader
    // Its CR LF breaks are saved as "[Enter]" markers and restored as CR LF.
    events.append(MakeTextEvent(EventCode::Email, 0, "(a@b.c)(Hi)\r\nline two\r\n"));
    // GetEmail carries no data: it is written as "(null)" and reads back with a null text.
    events.append(MakeEvent(EventCode::GetEmail, 0, 0));
    // Reads back without its trailing spaces.
    events.append(MakeTextEvent(EventCode::Comment, 0, "trailing  "));
    // paramL 250 is not zero, so this Delay survives the reader.
    events.append(MakeEvent(EventCode::Delay, 250, 500));
    list.append(std::move(recorded));

    auto programs = std::make_unique<MacroRow>();
    programs->typeText = "Program";
    programs->record->trigger = "Ctrl + P";
    programs->record->programs =
        std::make_unique<std::vector<CCmd>>(std::vector<CCmd>{{"xterm", "-e top", 3}, {"https://example.com", "", 1}});
    list.append(std::move(programs));

    auto menu = std::make_unique<MacroRow>();
    menu->typeText = "Menu";
    menu->record->trigger = "hm";
    // A Type-A-Macro trigger is not treated as a hot key when importing.
    menu->record->triggerType = TriggerType::TypeAMacro;
    menu->record->menu = std::make_unique<MenuMacro>();
    menu->record->menu->title = "Choose";
    menu->record->menu->lines = {{"Run programs", "Ctrl + P", ""}, {"Typing", "Ctrl + Alt + T", "Types"}};
    list.append(std::move(menu));
    return list;
}

TEST_F(MacroFileTest, VersionSixRoundTripKeepsEverythingTheFormatCanHold)
{
    MacroList list = BuildEveryKind();
    const MacroList loaded = roundTrip(list);
    ASSERT_EQ(loaded.size(), 3u);

    const MacroRow &recorded = loaded.row(0);
    EXPECT_EQ(recorded.state, MacroState::SecureDisabled);
    EXPECT_EQ(recorded.record->secure, 1);
    EXPECT_EQ(recorded.record->scheduleId, -5);
    // The empty middle line of the notes does not come back, and a line break now ends the text.
    EXPECT_EQ(recorded.record->notes, "one\ntwo\n");
    EXPECT_EQ(recorded.typeText, "Editor Macro");
    const EventList &events = *recorded.record->eventList;
    EXPECT_EQ(events.windowFilter, "Editor");
    EXPECT_EQ(events.reserved, (std::array<int32_t, 4>{-1, 0, 1, 2}));
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].paramH, 0xC0000001u);
    EXPECT_EQ(events[0].time, 12345);
    EXPECT_EQ(EventText(events[1]), "(a@b.c)(Hi)\r\nline two\r\n");
    EXPECT_EQ(events[2].message, EventCode::GetEmail);
    EXPECT_EQ(events[2].text, nullptr);
    EXPECT_EQ(EventText(events[3]), "trailing");
    EXPECT_EQ(events[4].paramH, 500u);

    // Programs and menu lines compare equal as whole values to what was saved.
    EXPECT_EQ(*loaded.row(1).record->programs, *list.row(1).record->programs);
    EXPECT_EQ(*loaded.row(2).record->menu, *list.row(2).record->menu);
    EXPECT_EQ(loaded.row(2).record->triggerType, TriggerType::TypeAMacro);

    // What the program writes, it reads back to the same bytes.
    MacroList again = roundTrip(const_cast<MacroList &>(loaded));
    const std::string first = ReadFile(path("round.tvx"));
    ASSERT_TRUE(SaveMacroFile(again, path("again.tvx")));
    EXPECT_EQ(ReadFile(path("again.tvx")), first);
}

TEST_F(MacroFileTest, CharactersBeyondTheUsTableSurviveASaveAndALoad)
{
    // The packet key with a code point above its key byte, and a trigger in UTF-8.
    MacroList list = BuildEveryKind();
    list.row(2).record->trigger = "caf\xC3\xA9";
    EventList &events = *list.row(0).record->eventList;
    // paramL carries the key byte in its low eight bits and the code point above them: 0xE7 |
    // (0x20AC << 8) = 0x20ACE7.
    events.append(MakeEvent(256, 0xE7U | (0x20ACU << 8), 0));
    events.append(MakeEvent(257, 0xE7U | (0x10FFFFU << 8), 0));
    const MacroList loaded = roundTrip(list);
    const EventList &read = *loaded.row(0).record->eventList;
    // Five events from BuildEveryKind plus the two added here; both new paramL values are
    // non-zero, so neither is dropped.
    ASSERT_EQ(read.size(), 7u);
    EXPECT_EQ(read[5].paramL, 0x20ACE7u);
    EXPECT_EQ(read[6].paramL, 0x10FFFFE7u);
    EXPECT_EQ(read[6].message, 257u);
    EXPECT_EQ(loaded.row(2).record->trigger, "caf\xC3\xA9");
}

TEST_F(MacroFileTest, WrittenFileHasCrLfLinesAndNoLineBreakInsideAValue)
{
    MacroList list = BuildEveryKind();
    // The writer turns the line break into a space, so the description reads back as "two lines".
    list.row(0).description = "two\nlines";
    ASSERT_TRUE(SaveMacroFile(list, path("crlf.tvx")));
    const std::string text = ReadFile(path("crlf.tvx"));
    // rfind at position 0 tests that the file starts with the version line.
    EXPECT_EQ(text.rfind("Tavrik 5.0, Data Stream Version 1.6\r\n", 0), 0u);
    // Every LF in the file must follow a CR.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    EXPECT_NE(text.find("(a@b.c)(Hi)[Enter]line two[Enter]\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n(null)\r\n"), std::string::npos);
    MacroList loaded;
    ASSERT_TRUE(load(loaded, path("crlf.tvx").string()).ok());
    EXPECT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded.row(0).description, "two lines");
}

TEST_F(MacroFileTest, ExportWritesTheMacrosAMenuRuns)
{
    MacroList list = BuildEveryKind();
    // With includeMenuMacros, exporting the menu row also writes the rows its lines match, in line
    // order, giving three macros; without it only the menu is written.
    ASSERT_TRUE(SaveMacroRows(list, {2}, path("export.tvx").string(), true));
    MacroList exported;
    ASSERT_TRUE(load(exported, path("export.tvx").string()).ok());
    ASSERT_EQ(exported.size(), 3u);
    EXPECT_EQ(exported.row(0).typeText, "Menu");
    EXPECT_EQ(exported.row(1).record->trigger, "Ctrl + P");
    EXPECT_EQ(exported.row(2).record->trigger, "Ctrl + Alt + T");

    ASSERT_TRUE(SaveMacroRows(list, {2}, path("plain.tvx").string(), false));
    MacroList plain;
    ASSERT_TRUE(load(plain, path("plain.tvx").string()).ok());
    EXPECT_EQ(plain.size(), 1u);
}

TEST_F(MacroFileTest, FailedSaveLeavesThePreviousFileIntact)
{
    const fs::path target = path("keep.tvx");
    WriteFile(target, "previous");
    MacroList list = BuildEveryKind();
    // The folder does not exist, so the save fails when opening.
    EXPECT_FALSE(SaveMacroFile(list, path("no/such/folder/x.tvx").string()));
    // Replacing a folder fails at the rename; nothing is left behind.
    fs::create_directory(path("folder.tvx"));
    // The subfolder makes folder.tvx a non-empty directory, which a file cannot replace.
    fs::create_directory(path("folder.tvx") / "inside");
    EXPECT_FALSE(SaveMacroFile(list, path("folder.tvx").string()));
    EXPECT_EQ(ReadFile(target), "previous");
    // Only keep.tvx and folder.tvx may remain: no temporary file from either failed save is left
    // in the folder.
    size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(m_folder))
        ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST_F(MacroFileTest, SaveReleasingEventsFreesThemAfterWriting)
{
    MacroList list = BuildEveryKind();
    // SaveOptions{true} empties each event list once its macro is written, yet the file still
    // holds all five readable events.
    ASSERT_TRUE(SaveMacroFile(list, path("closing.tvx").string(), SaveOptions{true}));
    EXPECT_TRUE(list.row(0).record->eventList->empty());
    MacroList loaded;
    ASSERT_TRUE(load(loaded, path("closing.tvx").string()).ok());
    EXPECT_EQ(loaded.row(0).record->eventList->size(), 5u);
}

TEST_F(MacroFileTest, TruncatedFilesKeepWhatWasRead)
{
    MacroList full = BuildEveryKind();
    ASSERT_TRUE(SaveMacroFile(full, path("full.tvx").string()));
    const std::string text = ReadFile(path("full.tvx"));
    // Cut the file at every line end: never a crash, never more macros than written, and
    // the first macro is there as soon as a line follows its trigger line.
    size_t cuts = 0;
    const size_t versionLineEnd = text.find('\n');
    const size_t firstTriggerEnd = text.find('\n', versionLineEnd + 1);
    // Cuts just after each LF, starting with the version line's, and counts each cut.
    for (size_t end = versionLineEnd; end != std::string::npos; end = text.find('\n', end + 1), ++cuts) {
        WriteFile(path("cut.tvx"), text.substr(0, end + 1));
        MacroList list;
        ASSERT_TRUE(load(list, path("cut.tvx").string()).ok());
        EXPECT_LE(list.size(), 3u);
        // A file cut right after the first trigger line has no macro; any longer cut has at least
        // the first one.
        EXPECT_EQ(list.empty(), end <= firstTriggerEnd) << end;
    }
    // More than 40 cuts shows the loop really covered the whole file.
    EXPECT_GT(cuts, 40u);

    // A macro cut in its event section keeps the events read so far.
    const std::string cut = text.substr(0, text.find("(null)"));
    WriteFile(path("cut.tvx"), cut);
    MacroList list;
    ASSERT_TRUE(load(list, path("cut.tvx").string()).ok());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.row(0).record->eventList->size(), 3u); // key, Email, and the GetEmail cut short
}

TEST_F(MacroFileTest, ATriggerLineAtTheEndOfTheFileStartsNoMacro)
{
    const std::string version = std::string(kCurrentVersionLine) + "\r\n";
    // One program macro with no commands: trigger, schedule id, state, description, type text,
    // date, trigger type and a command count of 0.
    const std::string program = "Ctrl + A\r\n0\r\n0\r\nd\r\nProgram\r\nMay 05, 2026\r\n1\r\n0\r\n";
    const struct {
        const char *name;
        std::string text;
        size_t macros;
    } cases[] = {
        {"trigger line alone", version + "Ctrl + B\r\n", 0},
        {"trigger without line end", version + "Ctrl + B", 0},
        {"after a whole macro", version + program + "Ctrl + B\r\n", 1},
        {"one more line after it", version + program + "Ctrl + B\r\n0\r\n", 2},
    };
    for (const auto &c : cases) {
        WriteFile(path("end.tvx"), c.text);
        MacroList list;
        ASSERT_EQ(load(list, path("end.tvx").string()).status, LoadStatus::Loaded) << c.name;
        EXPECT_EQ(list.size(), c.macros) << c.name;
    }
}

// Only states 2 and 3 set secure; other numbers, negative ones and one beyond 32 bits read as
// Enabled.
TEST_F(MacroFileTest, OnlyStatesTwoAndThreeMakeAMacroSecure)
{
    const struct {
        const char *state;
        MacroState read;
        int32_t secure;
    } cases[] = {
        {"0", MacroState::Enabled, 0},
        {"1", MacroState::Disabled, 0},
        {"2", MacroState::SecureEnabled, 1},
        {"3", MacroState::SecureDisabled, 1},
        {"6", MacroState::Enabled, 0},
        {"7", MacroState::Enabled, 0},
        {"-2", MacroState::Enabled, 0},
        {"4294967294", MacroState::Enabled, 0},
    };
    for (const auto &c : cases) {
        // The state is the third line of a macro, after the trigger and the schedule id.
        WriteFile(path("state.tvx"),
            std::string(kCurrentVersionLine) + "\r\nCtrl + A\r\n0\r\n" + c.state +
                "\r\nd\r\nProgram\r\nMay 05, 2026\r\n1\r\n0\r\n");
        MacroList list;
        ASSERT_EQ(load(list, path("state.tvx").string()).status, LoadStatus::Loaded) << c.state;
        ASSERT_EQ(list.size(), 1u) << c.state;
        EXPECT_EQ(list.row(0).state, c.read) << c.state;
        EXPECT_EQ(list.row(0).record->secure, c.secure) << c.state;
    }
}

TEST_F(MacroFileTest, HugeCountsCostNoMoreThanTheFileSize)
{
    // Bare LF line ends; the header stops after the description.
    const std::string header = std::string(kCurrentVersionLine) + "\nCtrl + A\n0\n0\nd\n";
    WriteFile(path("events.tvx"),
        header + "Macro\ndate\n1\n\n0\n1205\n1\n0\n0\n0\n\n\n\n\n0\n0\n0\n0\n0\n0\n2000000000\n256\n1\n2\n3\n");
    // A program count of INT32_MAX is followed by only one command.
    WriteFile(path("programs.tvx"), header + "Program\ndate\n1\n2147483647\nxterm\n\n1\n");
    // A negative menu count followed by the title.
    WriteFile(path("menu.tvx"), header + "Menu\ndate\n1\n-5\ntitle\n");
    for (const char *name : {"events.tvx", "programs.tvx", "menu.tvx"}) {
        MacroList list;
        ASSERT_TRUE(load(list, path(name).string()).ok()) << name;
        ASSERT_EQ(list.size(), 1u) << name;
    }
    MacroList list;
    ASSERT_TRUE(load(list, path("events.tvx").string()).ok());
    // Only the single event present is kept, not the count the file claims.
    EXPECT_EQ(list.row(0).record->eventList->size(), 1u);
}

class ScriptedHotKeys final : public HotKeyConflicts {
public:
    // Each call takes the next queued answer, so a test must queue one answer for every conflict
    // it expects.
    std::optional<std::string> chooseNewHotKey(const MacroList &, std::string_view notice) override
    {
        notices.emplace_back(notice);
        std::optional<std::string> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> notices;
};

TEST_F(MacroFileTest, ImportAsksForANewHotKeyWhenOneIsTaken)
{
    // The window filter and type text are reset before saving, which turns row 0 into a plain
    // recorded macro with the type text "Macro".
    MacroList list = BuildEveryKind();
    list.row(0).record->eventList->windowFilter.clear();
    list.row(0).typeText = "Macro";
    ASSERT_TRUE(SaveMacroFile(list, path("import.tvx").string()));
    // The current list already has both hot keys: the first imported macro gets a new
    // key, the second is left out; the Type-A-Macro menu is no hot key and comes along.
    ScriptedHotKeys hotKeys;
    hotKeys.answers = {std::string("Ctrl + Shift + Z"), std::nullopt};
    // Loads the file into the same list, so both hot keys are already taken; 3 existing rows plus
    // 2 added make 5.
    const LoadResult report = load(list, path("import.tvx").string(), LoadOptions{&hotKeys});
    EXPECT_EQ(report.macrosAdded, 2u);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.row(3).record->trigger, "Ctrl + Shift + Z");
    EXPECT_EQ(list.row(3).record->eventList->size(), 5u);
    EXPECT_EQ(list.row(4).typeText, "Menu");
    ASSERT_EQ(hotKeys.notices.size(), 2u);
    // The notice ends with the macro's description in parentheses; the program row has none, hence
    // "()".
    EXPECT_EQ(hotKeys.notices[0],
        "The hot key 'Ctrl + Alt + T' is not available.  You need to choose another hot key. (Types)");
    EXPECT_EQ(hotKeys.notices[1], "The hot key 'Ctrl + P' is not available.  You need to choose another hot key. ()");
}

TEST_F(MacroFileTest, IncludeFileLineBreaksBecomeSingleCarriageReturns)
{
    // CR LF, bare LF and bare CR each become one CR, including the final LF.
    WriteFile(path("include.txt"), "one\r\ntwo\nthree\rfour\n");
    const IncludeResult read = ReadIncludeFile(path("include.txt").string(), "include.txt");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.text, "one\rtwo\rthree\rfour\r");
    EXPECT_TRUE(read.message.empty());
}

// Include files that must not be read: each is refused quickly, with the Include Error
// text and without holding more than the size limit.
TEST_F(MacroFileTest, HostileIncludeFilesAreRefusedAtOnce)
{
    // Each of these would hang or fill memory if read blindly, so the two-second check catches any
    // read that does not refuse at once.
    const fs::path fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = path("huge.txt");
    {
        std::ofstream file(huge);
    }
    fs::resize_file(huge, kMaxIncludeBytes + 1); // sparse: costs no disk
    const fs::path limit = path("limit.txt");
    {
        std::ofstream file(limit);
    }
    // Exactly kMaxIncludeBytes zero bytes: the largest size still accepted.
    fs::resize_file(limit, kMaxIncludeBytes);
    struct Case {
        fs::path file;
        const char *detail;
    };
    for (const Case &hostile : {Case{"/dev/zero", "not a regular file"}, Case{fifo, "not a regular file"},
             Case{m_folder, "not a regular file"}, Case{huge, "larger than 16 MB"},
             Case{path("missing.txt"), "No such file or directory"}}) {
        const auto start = std::chrono::steady_clock::now();
        const IncludeResult read = ReadIncludeFile(hostile.file.string(), "shown name");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << hostile.file;
        EXPECT_FALSE(read.ok) << hostile.file;
        EXPECT_TRUE(read.text.empty()) << hostile.file;
        EXPECT_EQ(read.message, "Tavrik was not able to open shown name for reading.") << hostile.file;
        EXPECT_EQ(read.detail, hostile.detail) << hostile.file;
    }
    // A file of exactly the limit is still read.
    const IncludeResult atLimit = ReadIncludeFile(limit.string(), "limit.txt");
    EXPECT_TRUE(atLimit.ok);
    EXPECT_EQ(atLimit.text.size(), kMaxIncludeBytes);
}

// A menu list whose count is huge keeps only the entries a menu can use, however many
// lines follow.
TEST_F(MacroFileTest, HugeListCountsKeepABoundedNumberOfEntries)
{
    // Header of a menu macro; its count line follows.
    std::string text = std::string(kCurrentVersionLine) + "\r\nCtrl + M\r\n0\r\n0\r\nmenu\r\nMenu\r\n12/15/26\r\n1\r\n";
    // Claims two billion entries.
    text += "2000000000\r\nTitle\r\n";
    // 30,000 entries of three lines each, but only 10,000 are kept.
    for (int i = 0; i < 30'000; ++i)
        text += "line\r\nname\r\nCtrl + Q\r\n";
    WriteFile(path("menu.tvx"), text);
    MacroList list;
    const LoadResult result = load(list, path("menu.tvx").string());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.row(0).record->menu->lines.size(), 10'000u);
}

} // namespace
} // namespace tavrik::macros
