// The record page's Create/Edit with the real macro editor: the recorded events shown as
// text, commands and a recording added in the editor, and OK turning the text back into
// the page's events, with the text kept for the next opening.
#include "testing/wizard_fixture.h"

#include "record_page.h"
#include "recording_service.h"
#include "wizard_ids.h"

#include "contract/virtual_keys.h"
#include "editor/editor_ids.h"
#include "editor/gui/choice_dlgs.h"
#include "editor/gui/edit_macro_dlg.h"
#include "editor/macro_text_reader.h"
#include "editor/macro_text_writer.h"
#include "macros/stored_form.h"
#include "platform/testing/fake_journal_hooks.h"
#include "platform/us_key_names.h"
#include "widgets/control_ids.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tavrik::wizard {
namespace {

using editor::gui::CEditMacroDlg;
namespace EditorCommand = editor::gui::EditorCommand;

// Runs `step` on the modal window that opens next.
template <typename Window>
void OnNextModal(std::function<void(Window &)> step)
{
    QTimer::singleShot(0, [step] {
        auto *window = dynamic_cast<Window *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        step(*window);
    });
}

// The record page's Create/Edit opens the real editor, which records through `recorder`.
class RealEditor {
public:
    RealEditor(testing::WizardFixture &f, model::MacroRecorder &recorder)
        : m_dialogs{f.boxes, editor::gui::ChooseFileToOpen}, m_environment{platform::UsEnglishKeyNames(), m_dialogs,
                                                                 f.settings, f.list, &recorder,
                                                                 [] { return std::tm{}; }, {}}
    {
        f.wizard->services().openEditor = [this](QWidget *owner, macros::EventList &events, bool keyboard, bool mouse,
                                              std::string &text) {
            return editor::gui::OpenMacroEditor(m_environment, owner, events, keyboard, mouse, text);
        };
    }

private:
    editor::gui::DialogServices m_dialogs;
    editor::gui::EditorEnvironment m_environment;
};

TEST(RecordPageEditor, EditsTheRecordedEventsAndKeepsTheText)
{
    testing::WizardFixture f;
    const RealEditor opener(f, f.recorder);
    f.toRecordPage();
    ASSERT_EQ(f.current(), Id::Record::Dialog);
    f.click(Id::Record::RecordButton);
    f.recorder.finish(4);

    OnNextModal<CEditMacroDlg>([&f](CEditMacroDlg &editor) {
        EXPECT_EQ(editor.editorText(), "aaaa");
        editor.textControl()->moveCursor(QTextCursor::End);
        editor.textControl()->insertPlainText(QStringLiteral("b"));
        OnNextModal<QDialog>([](QDialog &delay) {
            widgets::FindById<QSpinBox>(delay, editor::Id::TimeDelay::Amount)->setValue(2);
            delay.accept();
        });
        editor.runCommand(EditorCommand::InsertDelay);
        OnNextModal<editor::gui::CDateTimeDlg>([](editor::gui::CDateTimeDlg &dates) {
            widgets::FindById<QTreeWidget>(dates, editor::Id::DateTime::List)->topLevelItem(16)->setSelected(true);
            dates.accept();
        });
        editor.runCommand(EditorCommand::InsertDateTime);
        // A recording from the editor goes through the page's recorder.
        editor.runCommand(EditorCommand::AppendRecording);
        EXPECT_FALSE(editor.isVisible());
        f.recorder.finish(1);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.editorText(), "aaaab<Delay (2000)><Datetime:YYYY-MM-DD>a");
        editor.accept();
    });
    f.click(Id::Record::EditButton);

    const macros::EventList &events = f.wizard->recordPage().events();
    std::vector<uint32_t> messages;
    for (size_t i = 0; i < events.size(); ++i)
        messages.push_back(events[i].message);
    EXPECT_NE(std::find(messages.begin(), messages.end(), macros::EventCode::Delay), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), macros::EventCode::Datetime), messages.end());
    EXPECT_EQ(f.wizard->recordPage().keptText(), "aaaab<Delay (2000)><Datetime:YYYY-MM-DD>a");

    // The next opening shows the kept text, exactly as typed.
    OnNextModal<CEditMacroDlg>([](CEditMacroDlg &editor) {
        EXPECT_EQ(editor.editorText(), "aaaab<Delay (2000)><Datetime:YYYY-MM-DD>a");
        EXPECT_TRUE(editor.userEdited());
        editor.reject();
    });
    f.click(Id::Record::EditButton);
    EXPECT_EQ(f.wizard->recordPage().keptText(), "aaaab<Delay (2000)><Datetime:YYYY-MM-DD>a");
}

// Edit opens the editor on the text of the macro's events; the notes stand in for it only
// when they are the user's text of these very events. OK and Finish without typing keep
// the macro and its notes as they were.
TEST(RecordPageEditor, EditShowsTheNotesOnlyWhenTheyAreATextOfTheEvents)
{
    const std::string greeting = "Hello!\rToday is <Datetime:WDAY>.\r";
    const struct {
        const char *what;
        std::string macroText;
        std::string notes;
        bool notesShown;
    } cases[] = {
        {"prose", greeting, "Plays into whatever window has the focus.\nEdit it to see its macro text.\n", false},
        {"no notes", greeting, "", false},
        {"the user's text", "Hi<Datetime:WDAY>", "Hi<Datetime:WDAY>\n", true},
        {"the user's lines", "Hi\r\nthere", "Hi\nthere\n", true},
        {"a text of other events", "b", "a\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        testing::WizardFixture f;
        const RealEditor opener(f, f.recorder);
        auto row = std::make_unique<macros::MacroRow>();
        row->typeText = "Macro";
        row->record->trigger = "Ctrl + Alt + G";
        row->record->notes = c.notes;
        auto &events = *(row->record->eventList = std::make_unique<macros::EventList>());
        ASSERT_TRUE(editor::ParseMacroText(platform::UsEnglishKeyNames(), c.macroText, events));
        f.list.append(std::move(row));
        f.startEdit(0);
        f.next();
        ASSERT_EQ(f.current(), Id::Record::Dialog);
        std::string shown = KeptTextOfNotes(c.notes);
        if (!c.notesShown) {
            size_t end = 0;
            editor::FormatEventList(platform::UsEnglishKeyNames(), events, editor::FormatMode::Whole, shown, end);
        }
        OnNextModal<CEditMacroDlg>([&shown](CEditMacroDlg &editor) {
            EXPECT_EQ(editor.editorText(), shown);
            editor.accept();
        });
        f.click(Id::Record::EditButton);
        f.next();
        f.sheet->finish();
        const WizardOutcome outcome = f.wizard->outcome();
        EXPECT_TRUE(macros::SameStoredEvents(outcome.events, *f.list.row(0).record->eventList));
        EXPECT_EQ(outcome.notes, c.notes);
    }
}

// With the program's recorder, which installs the hook a moment after the windows hid:
// the editor stays open while hidden, and the recording goes in at the caret.
TEST(RecordPageEditor, InsertRecordingGoesInAtTheCaretWhileTheEditorWaitsHidden)
{
    testing::WizardFixture f;
    platform::testing::FakeJournalHooks hooks;
    RecordingService recorder{
        {hooks, f.boxes, platform::UsEnglishKeyNames(), nullptr, {}, {}, [] { return std::string("F9"); }, 20}};
    const RealEditor opener(f, recorder);
    f.toRecordPage();
    ASSERT_EQ(f.current(), Id::Record::Dialog);
    f.sheet->show();

    bool recordedBack = false;
    OnNextModal<CEditMacroDlg>([&](CEditMacroDlg &opened) {
        opened.textControl()->setPlainText(QStringLiteral("ab"));
        QTextCursor caret = opened.textControl()->textCursor();
        caret.setPosition(1);
        opened.textControl()->setTextCursor(caret);
        opened.runCommand(EditorCommand::InsertRecording);
        EXPECT_FALSE(opened.isVisible());
        EXPECT_FALSE(f.sheet->isVisible());
        // Back in the event loop, the recorder installs its hook; the editor must still be
        // there when the stop key ends the recording.
        QTimer::singleShot(0, [&, editor = QPointer<CEditMacroDlg>(&opened)] {
            platform::testing::ProcessEventsUntil([&] { return recorder.recording(); });
            ASSERT_TRUE(recorder.recording());
            ASSERT_FALSE(editor.isNull()) << "the editor closed when it hid for the recording";
            EXPECT_TRUE(hooks.capture(TK_WM_KEYDOWN, 'X', 0, 10));
            EXPECT_TRUE(hooks.capture(TK_WM_KEYUP, 'X', 0, 20));
            EXPECT_TRUE(hooks.capture(TK_WM_KEYDOWN, contract::vk::F1 + 8, 0, 30));
            EXPECT_TRUE(recorder.stopByHotKey());
            EXPECT_TRUE(editor->isVisible());
            EXPECT_TRUE(f.sheet->isVisible());
            EXPECT_EQ(editor->editorText(), "axb");
            recordedBack = true;
            editor->accept();
        });
    });
    f.click(Id::Record::EditButton);
    EXPECT_TRUE(recordedBack);
    EXPECT_EQ(f.wizard->recordPage().keptText(), "axb");
    EXPECT_EQ(f.wizard->recordPage().events().size(), 6u); // a, x and b pressed and released
}

} // namespace
} // namespace tavrik::wizard
