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
        EXPECT_EQ(NotesAfterSaveAndLoad(folder, c.stored), c.stored) << c.notes;
    }
}

EventList Events(std::initializer_list<EventPtr (*)()> makers)
{
    EventList list;
    for (const auto &make : makers)
        list.append(make());
    return list;
}

EventPtr KeyA() { return MakeEvent(TK_WM_KEYDOWN, 0x41, 0); }
EventPtr KeyAAt5() { return MakeEvent(TK_WM_KEYDOWN, 0x41, 0, 5); }
EventPtr KeyAOtherData() { return MakeEvent(TK_WM_KEYDOWN, 0x41, 7); }
EventPtr KeyB() { return MakeEvent(TK_WM_KEYDOWN, 0x42, 0); }
EventPtr NoKey() { return MakeEvent(TK_WM_KEYDOWN, 0, 0); } // dropped by the reader
EventPtr Comment() { return MakeTextEvent(EventCode::Comment, 0, "note"); }
EventPtr CommentSpaced() { return MakeTextEvent(EventCode::Comment, 0, "note "); }
EventPtr GetEmail() { return MakeEvent(EventCode::GetEmail, 0, 0); }
EventPtr GetEmailOtherData() { return MakeEvent(EventCode::GetEmail, 0, 9); }
EventPtr ClickAtZero() { return MakeEvent(EventCode::MouseClick, 0, 1); }

TEST(StoredForm, SameStoredEventsComparesWhatTheFileKeeps)
{
    const struct {
        const char *what;
        EventList a;
        EventList b;
        bool same;
    } cases[] = {
        {"equal", Events({KeyA, Comment}), Events({KeyA, Comment}), true},
        {"both empty", Events({}), Events({}), true},
        {"events the reader drops", Events({NoKey, KeyA, NoKey}), Events({KeyA}), true},
        {"only dropped events", Events({NoKey}), Events({}), true},
        {"GetEmail has no data", Events({GetEmail}), Events({GetEmailOtherData}), true},
        {"time", Events({KeyA}), Events({KeyAAt5}), false},
        {"integer data", Events({KeyA}), Events({KeyAOtherData}), false},
        {"key", Events({KeyA}), Events({KeyB}), false},
        {"text, exactly", Events({Comment}), Events({CommentSpaced}), false},
        {"one more event", Events({KeyA}), Events({KeyA, KeyA}), false},
        {"a click at 0 is kept", Events({ClickAtZero}), Events({}), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SameStoredEvents(c.a, c.b), c.same) << c.what;
        EXPECT_EQ(SameStoredEvents(c.b, c.a), c.same) << c.what;
    }
}

} // namespace
} // namespace tavrik::macros
