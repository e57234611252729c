/*
 * Checks the stored-form helpers against the real macro file. Notes are saved with SaveMacroFile
 * and loaded with LoadMacroFile, and the result must equal NotesAsStored. Each pair of event lists
 * is compared in both orders, so SameStoredEvents must give the same answer either way round.
 */
#include "macros/stored_form.h"

#include "macros/macro_file.h"
#include "platform/testing/temporary_folder.h"

#include <gtest/gtest.h>

namespace tavrik::macros {
namespace {

// The notes a macro gets back from a save and a load.
std::string NotesAfterSaveAndLoad(const platform::testing::TemporaryFolder &folder, const std::string &notes)
{
    MacroList list;
    auto row = std::make_unique<MacroRow>();
    row->typeText = "Macro";
    row->record->trigger = "Ctrl + N";
    row->record->eventList = std::make_unique<EventList>();
    row->record->notes = notes;
    list.append(std::move(row));
    const std::string path = (folder / "notes.tvx").string();
    EXPECT_TRUE(SaveMacroFile(list, path));
    MacroList loaded;
    EXPECT_TRUE(LoadMacroFile(loaded, path, {}).ok());
    // The marker returned when the load fails ends without a line feed and is not empty, so it can
    // never match an expected value.
    return loaded.size() == 1 ? loaded.row(0).record->notes : std::string("(not loaded)");
}

TEST(StoredForm, NotesAsStoredIsWhatTheFileGivesBackAndStaysSo)
{
    const platform::testing::TemporaryFolder folder("tavrik-stored-form");
    const struct {
        std::string notes;
        std::string stored;
    } cases[] = {
        {"", ""},
        {"a", "a\n"},
        {"a\n", "a\n"},
        {"one\n\ntwo", "one\ntwo\n"},
        {"Hello \r\nWorld\r\n", "Hello\nWorld\n"},
        {"  indented\t\n\n\n", "  indented\n"},
        {"mid\rline", "mid\rline\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NotesAsStored(c.notes), c.stored) << c.notes;
        EXPECT_EQ(NotesAfterSaveAndLoad(folder, c.notes), c.stored) << c.notes;
        // Saving the stored form again must give it back unchanged.
        EXPECT_EQ(NotesAfterSaveAndLoad(folder, c.stored), c.stored) << c.notes;
    }
}

// A test event: with text set it is built by MakeTextEvent and paramH is not used; without text,
// by MakeEvent with paramH as its data. Every field defaults to zero.
struct Ev {
    uint32_t message = 0;
    uint32_t paramL = 0;
    uint32_t paramH = 0;
    const char *text = nullptr;
    int32_t time = 0;
};

EventList Events(std::initializer_list<Ev> values)
{
    EventList list;
    for (const Ev &v : values)
        list.append(v.text != nullptr ? MakeTextEvent(v.message, v.paramL, v.text, v.time)
                                      : MakeEvent(v.message, v.paramL, v.paramH, v.time));
    return list;
}

constexpr Ev kKeyA{TK_WM_KEYDOWN, 0x41};
constexpr Ev kKeyAAt5{TK_WM_KEYDOWN, 0x41, 0, nullptr, 5};
constexpr Ev kKeyAOtherData{TK_WM_KEYDOWN, 0x41, 7};
constexpr Ev kKeyB{TK_WM_KEYDOWN, 0x42};
// A key-down with paramL 0 carries neither a string nor a click, so KeptByFile drops it.
constexpr Ev kNoKey{TK_WM_KEYDOWN, 0}; // dropped by the reader
constexpr Ev kComment{EventCode::Comment, 0, 0, "note"};
// Differs only by a trailing space; unlike notes, event texts must match exactly.
constexpr Ev kCommentSpaced{EventCode::Comment, 0, 0, "note "};
constexpr Ev kGetEmail{EventCode::GetEmail};
// Differs from kGetEmail only in paramH. The test expects the two to compare equal, which holds
// only when GetEmail is a message without data.
constexpr Ev kGetEmailOtherData{EventCode::GetEmail, 0, 9};
// Its paramL is 0, yet it is kept because it is a mouse click, so it cannot be equal to an empty
// list.
constexpr Ev kClickAtZero{EventCode::MouseClick, 0, 1};

TEST(StoredForm, SameStoredEventsComparesWhatTheFileKeeps)
{
    const struct {
        const char *what;
        EventList a;
        EventList b;
        bool same;
    } cases[] = {
        {"equal", Events({kKeyA, kComment}), Events({kKeyA, kComment}), true},
        {"both empty", Events({}), Events({}), true},
        {"events the reader drops", Events({kNoKey, kKeyA, kNoKey}), Events({kKeyA}), true},
        {"only dropped events", Events({kNoKey}), Events({}), true},
        {"GetEmail has no data", Events({kGetEmail}), Events({kGetEmailOtherData}), true},
        {"time", Events({kKeyA}), Events({kKeyAAt5}), false},
        {"integer data", Events({kKeyA}), Events({kKeyAOtherData}), false},
        {"key", Events({kKeyA}), Events({kKeyB}), false},
        {"text, exactly", Events({kComment}), Events({kCommentSpaced}), false},
        {"one more event", Events({kKeyA}), Events({kKeyA, kKeyA}), false},
        {"a click at 0 is kept", Events({kClickAtZero}), Events({}), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SameStoredEvents(c.a, c.b), c.same) << c.what;
        EXPECT_EQ(SameStoredEvents(c.b, c.a), c.same) << c.what;
    }
}

} // namespace
} // namespace tavrik::macros
