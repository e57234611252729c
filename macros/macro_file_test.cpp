#include "macros/macro_file.h"

#include "macros/macro_json.h"
#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavrik::macros {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScriptedMessageBoxes;

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path &path, std::string_view content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string Fixture(const std::string &name)
{
    return std::string(TAVRIK_FIXTURES_DIR) + "/" + name;
}

class MacroFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
            ("tavrik-macro-file-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path path(const std::string &name) const { return m_folder / name; }

    LoadReport load(MacroList &list, const std::string &file, const LoadOptions &options = {})
    {
        return LoadMacroFile(list, file, {}, m_boxes, options);
    }

    // Saves a list and loads the result back into a new list.
    MacroList roundTrip(MacroList &list)
    {
        const std::string file = path("round.tvx");
        EXPECT_TRUE(SaveMacroFile(list, file));
        MacroList loaded;
        EXPECT_EQ(load(loaded, file).result, LoadResult::Loaded);
        return loaded;
    }

    fs::path m_folder;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(MacroFileTest, EveryVersionReadsAsItsTablesSay)
{
    for (const char *version : {"v1_0", "v1_1", "v1_2", "v1_3", "v1_4", "v1_5", "v1_6"}) {
        MacroList list;
        const LoadReport report = load(list, Fixture(std::string(version) + ".tvx"));
        ASSERT_EQ(report.result, LoadResult::Loaded) << version;
        std::string expected = ReadFile(Fixture(std::string(version) + ".json"));
        expected.pop_back(); // the golden file ends with a line break
        EXPECT_EQ(MacroListJson(list, report.versionLine), expected) << version;
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(MacroFileTest, ZeroParamLEventsDropOnlyFromNewerVersions)
{
    MacroList old;
    load(old, Fixture("v1_4.tvx"));
    EXPECT_EQ(old.row(0).record->eventList->size(), 3u); // the mouse event at x = 0 stays
    MacroList newer;
    load(newer, Fixture("v1_5.tvx"));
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
    EXPECT_EQ(load(list, Fixture("v1_7.tvx")).result, LoadResult::Incompatible);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Error");
    EXPECT_EQ(m_boxes.shown[0].text,
        "Tavrik detected that your macros are not compatible with this version.  You "
        "will need to re-record your macros.");
    EXPECT_EQ(m_boxes.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(ReadFile(Fixture("v1_7.tvx")), before);
}

TEST_F(MacroFileTest, MissingFileMakesTheListUntitledQuietly)
{
    MacroList list;
    list.setFileName(path("gone.tvx").string());
    EXPECT_EQ(load(list, "").result, LoadResult::CannotOpen);
    EXPECT_EQ(list.fileName(), "Untitled");
    EXPECT_TRUE(m_boxes.shown.empty());
}

MacroList BuildEveryKind()
{
    MacroList list;
    auto recorded = std::make_unique<MacroRow>();
    recorded->description = "Types";
    recorded->date = "March 04, 2026";
    recorded->state = MacroState::SecureDisabled;
    recorded->record->trigger = "Ctrl + Alt + T";
    recorded->record->notes = "one\n\ntwo";
    recorded->record->scheduleId = -5;
    auto &events = *(recorded->record->eventList = std::make_unique<EventList>());
    events.windowFilter = "Editor  ";
    recorded->typeText = RecordedTypeText("Editor");
    events.speed = 3;
    events.reserved = {-1, 0, 1, 2};
    events.append(MakeEvent(TK_WM_KEYDOWN, 0x1E41, 0xC0000001u, 12345));
    events.append(MakeEvent(TK_WM_MOUSEMOVE, 0, 99)); // x = 0: dropped by the reader
    events.append(MakeTextEvent(EventCode::Email, 0, "(a@b.c)(Hi)\r\nline two\r\n"));
    events.append(MakeEvent(EventCode::GetEmail, 0, 0));
    events.append(MakeTextEvent(EventCode::Comment, 0, "trailing  "));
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
    events.append(MakeEvent(256, 0xE7U | (0x20ACU << 8), 0));
    events.append(MakeEvent(257, 0xE7U | (0x10FFFFU << 8), 0));
    const MacroList loaded = roundTrip(list);
    const EventList &read = *loaded.row(0).record->eventList;
    ASSERT_EQ(read.size(), 7u);
    EXPECT_EQ(read[5].paramL, 0x20ACE7u);
    EXPECT_EQ(read[6].paramL, 0x10FFFFE7u);
    EXPECT_EQ(read[6].message, 257u);
    EXPECT_EQ(loaded.row(2).record->trigger, "caf\xC3\xA9");
}

TEST_F(MacroFileTest, WrittenFileHasCrLfLinesAndNoLineBreakInsideAValue)
{
    MacroList list = BuildEveryKind();
    list.row(0).description = "two\nlines";
    ASSERT_TRUE(SaveMacroFile(list, path("crlf.tvx")));
    const std::string text = ReadFile(path("crlf.tvx"));
    EXPECT_EQ(text.rfind("Tavrik 5.0, Data Stream Version 1.6\r\n", 0), 0u);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    EXPECT_NE(text.find("(a@b.c)(Hi)[Enter]line two[Enter]\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n(null)\r\n"), std::string::npos);
    MacroList loaded;
    load(loaded, path("crlf.tvx").string());
    EXPECT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded.row(0).description, "two lines");
}

TEST_F(MacroFileTest, ExportWritesTheMacrosAMenuRuns)
{
    MacroList list = BuildEveryKind();
    ASSERT_TRUE(SaveMacroRows(list, {2}, path("export.tvx").string(), true));
    MacroList exported;
    load(exported, path("export.tvx").string());
    ASSERT_EQ(exported.size(), 3u);
    EXPECT_EQ(exported.row(0).typeText, "Menu");
    EXPECT_EQ(exported.row(1).record->trigger, "Ctrl + P");
    EXPECT_EQ(exported.row(2).record->trigger, "Ctrl + Alt + T");

    ASSERT_TRUE(SaveMacroRows(list, {2}, path("plain.tvx").string(), false));
    MacroList plain;
    load(plain, path("plain.tvx").string());
    EXPECT_EQ(plain.size(), 1u);
}

TEST_F(MacroFileTest, FailedSaveLeavesThePreviousFileIntact)
{
    const fs::path target = path("keep.tvx");
    WriteFile(target, "previous");
    MacroList list = BuildEveryKind();
    EXPECT_FALSE(SaveMacroFile(list, path("no/such/folder/x.tvx").string()));
    // Replacing a folder fails at the rename; nothing is left behind.
    fs::create_directory(path("folder.tvx"));
    fs::create_directory(path("folder.tvx") / "inside");
    EXPECT_FALSE(SaveMacroFile(list, path("folder.tvx").string()));
    EXPECT_EQ(ReadFile(target), "previous");
    size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(m_folder))
        ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST_F(MacroFileTest, SaveReleasingEventsFreesThemAfterWriting)
{
    MacroList list = BuildEveryKind();
    ASSERT_TRUE(SaveMacroFile(list, path("closing.tvx").string(), SaveOptions{true}));
    EXPECT_TRUE(list.row(0).record->eventList->empty());
    MacroList loaded;
    load(loaded, path("closing.tvx").string());
    EXPECT_EQ(loaded.row(0).record->eventList->size(), 5u);
}

TEST_F(MacroFileTest, TruncatedFilesKeepWhatWasRead)
{
    MacroList full = BuildEveryKind();
    ASSERT_TRUE(SaveMacroFile(full, path("full.tvx").string()));
    const std::string text = ReadFile(path("full.tvx"));
    // Cut the file at every line end: never a crash, never more macros than written, and
    // the first macro is there as soon as its trigger line is.
    size_t cuts = 0;
    const size_t versionLineEnd = text.find('\n');
    for (size_t end = versionLineEnd; end != std::string::npos; end = text.find('\n', end + 1), ++cuts) {
        WriteFile(path("cut.tvx"), text.substr(0, end + 1));
        MacroList list;
        ASSERT_EQ(load(list, path("cut.tvx").string()).result, LoadResult::Loaded);
        EXPECT_LE(list.size(), 3u);
        EXPECT_EQ(list.empty(), end == versionLineEnd) << end;
    }
    EXPECT_GT(cuts, 40u);

    // A macro cut in its event section keeps the events read so far.
    const std::string cut = text.substr(0, text.find("(null)"));
    WriteFile(path("cut.tvx"), cut);
    MacroList list;
    load(list, path("cut.tvx").string());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.row(0).record->eventList->size(), 3u); // key, Email, and the GetEmail cut short
}

TEST_F(MacroFileTest, HugeCountsCostNoMoreThanTheFileSize)
{
    const std::string header = std::string(kCurrentVersionLine) + "\nCtrl + A\n0\n0\nd\n";
    WriteFile(path("events.tvx"),
        header + "Macro\ndate\n1\n\n0\n1205\n1\n0\n0\n0\n\n\n\n\n0\n0\n0\n0\n0\n0\n2000000000\n256\n1\n2\n3\n");
    WriteFile(path("programs.tvx"), header + "Program\ndate\n1\n2147483647\nxterm\n\n1\n");
    WriteFile(path("menu.tvx"), header + "Menu\ndate\n1\n-5\ntitle\n");
    for (const char *name : {"events.tvx", "programs.tvx", "menu.tvx"}) {
        MacroList list;
        ASSERT_EQ(load(list, path(name).string()).result, LoadResult::Loaded) << name;
        ASSERT_EQ(list.size(), 1u) << name;
    }
    MacroList list;
    load(list, path("events.tvx").string());
    EXPECT_EQ(list.row(0).record->eventList->size(), 1u);
}

class ScriptedHotKeys final : public HotKeyConflicts {
public:
    std::optional<std::string> chooseNewHotKey(const MacroList &) override
    {
        ++asked;
        std::optional<std::string> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<std::optional<std::string>> answers;
    int asked = 0;
};

TEST_F(MacroFileTest, ImportAsksForANewHotKeyWhenOneIsTaken)
{
    MacroList list = BuildEveryKind();
    list.row(0).record->eventList->windowFilter.clear();
    list.row(0).typeText = "Macro";
    ASSERT_TRUE(SaveMacroFile(list, path("import.tvx").string()));
    // The current list already has both hot keys: the first imported macro gets a new
    // key, the second is left out; the Type-A-Macro menu is no hot key and comes along.
    ScriptedHotKeys hotKeys;
    hotKeys.answers = {std::string("Ctrl + Shift + Z"), std::nullopt};
    const LoadReport report = load(list, path("import.tvx").string(), LoadOptions{&hotKeys});
    EXPECT_EQ(report.macrosAdded, 2u);
    EXPECT_EQ(hotKeys.asked, 2);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.row(3).record->trigger, "Ctrl + Shift + Z");
    EXPECT_EQ(list.row(3).record->eventList->size(), 5u);
    EXPECT_EQ(list.row(4).typeText, "Menu");
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0].caption, "Tavrik");
    EXPECT_EQ(m_boxes.shown[0].text,
        "The hot key 'Ctrl + Alt + T' is not available.  You need to choose another hot key. (Types)");
    EXPECT_EQ(
        m_boxes.shown[1].text, "The hot key 'Ctrl + P' is not available.  You need to choose another hot key. ()");
}

TEST_F(MacroFileTest, IncludeFileLineBreaksBecomeSingleCarriageReturns)
{
    WriteFile(path("include.txt"), "one\r\ntwo\nthree\rfour\n");
    EXPECT_EQ(ReadIncludeFile(path("include.txt").string(), m_boxes), "one\rtwo\rthree\rfour\r");
    EXPECT_TRUE(m_boxes.shown.empty());

    for (const fs::path &bad : {path("missing.txt"), m_folder}) {
        m_boxes.shown.clear();
        EXPECT_EQ(ReadIncludeFile(bad.string(), m_boxes), "");
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].caption, "Include Error");
        EXPECT_EQ(m_boxes.shown[0].text, "Tavrik was not able to open " + bad.string() + " for reading.");
    }
}

} // namespace
} // namespace tavrik::macros
