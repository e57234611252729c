// The macro editor over a real event list, with the message boxes, file picker and
// recorder answered by the test.
#include "edit_macro_dlg.h"

#include "choice_dlgs.h"
#include "editor/editor_ids.h"
#include "editor/macro_text_reader.h"
#include "macro_highlighter.h"

#include "platform/testing/offscreen_application.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"
#include "widgets/control_ids.h"
#include "widgets/widget_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tavrik::editor::gui {
namespace {

using platform::MessageAnswer;
using platform::MessageIcon;
using widgets::FindById;

// A recorder that fills the editor's list when the test says the stop key was pressed.
class ScriptedRecorder final : public model::MacroRecorder {
public:
    // Plays the recorder's part in the editor's handshake: the window is always hidden first. With
    // `installs` false it is shown again at once and recordingStarted never comes, as when the
    // hook cannot be set. Otherwise it keeps the window and the editor's list, empties that list,
    // and reports the start.
    void startRecording(model::RecordingWindow &window, macros::EventList &events, bool keyboard, bool mouse) override
    {
        ++starts;
        lastKeyboard = keyboard;
        lastMouse = mouse;
        window.hideForRecording();
        if (!installs) {
            window.showAfterRecording();
            return;
        }
        m_window = &window;
        m_events = &events;
        m_events->clear();
        window.recordingStarted();
    }
    // True from a successful start until stop() hands the window back; a start that failed never
    // sets the window, so it stays false.
    [[nodiscard]] bool recording() const override { return m_window != nullptr; }
    // Matches the stop key in the fixture's settings, which the start prompt names.
    [[nodiscard]] std::string stopKeyText() const override { return "Pause"; }

    // The stop key: `text` is what was recorded.
    void stop(const platform::KeyNames &keys, std::string_view text)
    {
        // Parses into the list the editor passed to startRecording. That makes stop() valid only
        // after a start that installed, since both pointers are null before one.
        ASSERT_TRUE(ParseMacroText(keys, text, *m_events));
        // The window is shown before recordingEnded, and the pointer is cleared first, so
        // recording() already reads false when the editor inserts the recorded events.
        m_window->showAfterRecording();
        std::exchange(m_window, nullptr)->recordingEnded();
    }

    // Set to false to make the next start fail as a hook that cannot be set.
    bool installs = true;
    // Counts every call to startRecording, failed ones included, so tests can tell whether the
    // editor reached the recorder at all.
    int starts = 0;
    bool lastKeyboard = false;
    bool lastMouse = false;

private:
    model::RecordingWindow *m_window = nullptr;
    macros::EventList *m_events = nullptr;
};

class EditMacroDlgTest : public ::testing::Test {
protected:
    // The widgets need an application object, so it has to exist before any dialog is built.
    EditMacroDlgTest() { platform::testing::OffscreenApplication(); }

    // The dialog copies `environment` when it is built, so a change to the fixture's recorder
    // pointer only reaches dialogs opened after it. Settings are held by reference and are read
    // live. Shown but not exec'd, so tests drive it directly.
    std::unique_ptr<CEditMacroDlg> open(std::string retained = {}, bool keyboard = true, bool mouse = true)
    {
        auto dialog =
            std::make_unique<CEditMacroDlg>(nullptr, events, environment, keyboard, mouse, std::move(retained));
        dialog->show();
        return dialog;
    }

    // Replaces `events` with the parse of `text`; a plain letter gives a key down and a key up, so
    // "ab" gives four events.
    void setEvents(std::string_view text) { ASSERT_TRUE(ParseMacroText(keys, text, events)); }

    // Runs `answer` on the modal dialog that `command` opens.
    template <typename Dialog>
    void answer(CEditMacroDlg &editor, int command, std::function<void(Dialog &)> answer)
    {
        // Queued at zero delay, so it fires inside the event loop of the modal dialog that
        // runCommand opens next. A failed ASSERT only leaves the lambda and does not end the test.
        QTimer::singleShot(0, [answer] {
            auto *dialog = dynamic_cast<Dialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
        // Blocks until the queued answer closes the modal dialog.
        editor.runCommand(command);
    }

    // US key names, so tag names such as "<Shift Down>" are spelled the way the expected strings
    // are.
    const platform::KeyNames &keys = platform::UsEnglishKeyNames();
    // Records every message box in `shown` and answers from `answers`. Tests clear `shown` between
    // openings.
    platform::testing::ScriptedMessageBoxes boxes;
    // The file picker is answered with an empty string, as if the user had cancelled it.
    DialogServices services{boxes, [](QWidget *, const BrowseRequest &) { return QString(); }};
    macros::MacroList macroList;
    ScriptedRecorder recorder;
    // Never empty once the settings are read.
    model::Settings settings = [] {
        // Only the stop key is set; colours and mail fields keep their defaults unless a test
        // changes them.
        model::Settings read;
        read.stopHotKey = "Pause";
        return read;
    }();
    // The recorder is passed as a pointer so that a test can set it to null to open an editor that
    // cannot record.
    EditorEnvironment environment{keys, services, settings, macroList, &recorder,
        [] {
            // A fixed broken-down time with the other fields zero, so Date/Time examples do not
            // depend on the clock.
            std::tm now{};
            now.tm_year = 126;
            now.tm_mday = 4;
            return now;
        },
        {}};
    // The opener's working list: each dialog reads it when built and replaces it on OK.
    macros::EventList events;
};

// A macro with every kind of tag the language writes, as the editor shows it.
constexpr std::string_view kEveryTag =
    "<Comment: every tag><Shift Down>h<Shift Up>ello world<Tab><Esc><F5><Backspace>\r\n"
    "<Ctrl Down>c<Ctrl Up><Alt Down><F4><Alt Up><Delay (250)><Delay (1000-5000)>"
    "<Mouse Move (5, 6)><Left Button Down (100, 200)><Left Button Up (100, 200)>"
    "<Right Button Down (1, 2)><Right Button Up (1, 2)><Sound:Beep><Sound:W(/tmp/a.wav)>"
    "<Include:/tmp/i.txt><Datetime:YYYY-MM-DD><Activate:A(Mail)><Activate:L(/usr/bin/xterm)()(/usr/bin/)(0)>"
    "<Pause:(10)(20)(Wait)><CallDLL:(libx.so)(run)><CallMacro:(Ctrl + K)(d)><EnterData:(Name)>"
    "<Reboot:(Restart)()><Email:(a@b)(c@d)(s)(body\r\nline)><FileIO:(Copy)(/a)(/b)><FileIO:(Delete)(/a)>"
    "<GetEmail><MouseClick:(2)><Home><End><Page Up><Page Down><Insert><Delete><Up><Down><Left><Right>";

TEST_F(EditMacroDlgTest, OkTurnsTheTextBackIntoTheSameEventsForEveryTagKind)
{
    // Empty events give an empty text, and nothing is retained yet.
    auto first = open();
    EXPECT_TRUE(first->editorText().empty()) << "an empty macro shows an empty text";
    // setPlainText counts as a user edit, so OK parses this text and keeps it as the retained
    // text.
    first->textControl()->setPlainText(ToControlText(kEveryTag));
    first->accept();
    ASSERT_EQ(first->result(), QDialog::Accepted);
    // Only a lower bound, because keys expand into several events each (a letter gives a down and
    // an up).
    EXPECT_GT(events.size(), 60U);
    EXPECT_EQ(first->retainedText(), kEveryTag);

    // A later wizard starts without retained text: the events are written afresh.
    auto second = open();
    // A round trip: the events parsed from kEveryTag are written back as exactly the same text,
    // line break included.
    EXPECT_EQ(second->editorText(), kEveryTag);
    EXPECT_FALSE(second->userEdited());
    const size_t count = events.size();
    second->accept();
    // Untouched text on OK leaves the events as they were, so the count cannot change and nothing
    // is retained.
    EXPECT_EQ(events.size(), count);
    EXPECT_TRUE(second->retainedText().empty());
}

TEST_F(EditMacroDlgTest, OkKeepsTheListsSettingsAndCancelKeepsTheEvents)
{
    // Speed and repeat count belong to the list, not to the text, so OK has to carry them over.
    setEvents("ab");
    events.speed = 7;
    events.repeatCount = 3;
    auto cancelled = open();
    cancelled->textControl()->setPlainText("changed");
    // Cancel must leave all four events of "ab" in place.
    cancelled->reject();
    EXPECT_EQ(events.size(), 4U);

    auto dialog = open();
    dialog->textControl()->setPlainText("x");
    dialog->accept();
    // "x" parses to one key down and one key up.
    EXPECT_EQ(events.size(), 2U);
    EXPECT_EQ(events.speed, 7);
    EXPECT_EQ(events.repeatCount, 3);
}

// Looking at a recording and pressing OK changes nothing: its times, and what the text
// has no words for, stay.
TEST_F(EditMacroDlgTest, OkOnTheUntouchedTextKeepsTheEventsAsTheyAre)
{
    // The key down and key up times are not 0, so a rewrite from the text would lose them.
    events.append(macros::MakeEvent(TK_WM_KEYDOWN, 0x41, 0x1E, 100));
    events.append(macros::MakeEvent(TK_WM_KEYUP, 0x41, 0x1E, 180));
    // An event code the text has no tag for; it could only survive if OK left the list untouched.
    events.append(macros::MakeEvent(macros::EventCode::Unused1041, 3, 4, 200));
    auto dialog = open();
    EXPECT_EQ(dialog->editorText(), "a");
    dialog->accept();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].time, 100);
    EXPECT_EQ(events[1].time, 180);
    EXPECT_EQ(events[2].message, macros::EventCode::Unused1041);
    EXPECT_TRUE(dialog->retainedText().empty());
}

TEST_F(EditMacroDlgTest, RetainedTextAndUserEditedFollowTheRules)
{
    setEvents("Hello");
    // Retained text is treated as a user edit even when nothing is typed, so it comes back after
    // OK in every case that had it.
    struct Case {
        const char *name;
        std::string retained;
        std::string typed; // appended by the user, if any
        bool userEdited;
        std::string shown;
        std::string retainedAfter;
    };
    const Case cases[] = {
        {"opened on the events, untouched", "", "", false, "<Shift Down>h<Shift Up>ello", ""},
        {"opened on the events, typed into", "", "!", true, "<Shift Down>h<Shift Up>ello",
            "<Shift Down>h<Shift Up>ello!"},
        {"opened on retained text, untouched", "Hello", "", true, "Hello", "Hello"},
        {"opened on retained text, typed into", "Hello", " you", true, "Hello", "Hello you"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on each pass, because the previous case's OK replaced the events.
        setEvents("Hello");
        auto dialog = open(c.retained);
        EXPECT_EQ(dialog->editorText(), c.shown);
        if (!c.typed.empty()) {
            // The typed text goes at the end, so the expected retained text is the shown text
            // followed by `typed`.
            dialog->textControl()->moveCursor(QTextCursor::End);
            dialog->textControl()->insertPlainText(QString::fromStdString(c.typed));
        }
        // Forcing a recolour changes formats only; it must not set userEdited.
        dialog->highlighter().rehighlight(); // colouring alone is no edit
        EXPECT_EQ(dialog->userEdited(), c.userEdited);
        dialog->accept();
        EXPECT_EQ(dialog->retainedText(), c.retainedAfter);
    }
}

TEST_F(EditMacroDlgTest, KeyButtonsReplaceTheSelectionWithTheirTags)
{
    namespace Key = Id::EditMacro::Key;
    // Enter and Space are written with the character itself between the brackets.
    const std::pair<int, const char *> buttons[] = {{Key::Escape, "<Esc>"}, {Key::F1, "<F1>"}, {Key::F9, "<F9>"},
        {Key::F12, "<F12>"}, {Key::PrintScreen, "<PrtSc>"}, {Key::ScrollLock, "<Scroll Lock>"}, {Key::Pause, "<Pause>"},
        {Key::Backspace, "<Backspace>"}, {Key::Break, "<Break>"}, {Key::Tab, "<Tab>"}, {Key::Enter, "<\r\n>"},
        {Key::Insert, "<Insert>"}, {Key::Home, "<Home>"}, {Key::PageUp, "<Page Up>"}, {Key::CapsLock, "<Caps Lock>"},
        {Key::Delete, "<Delete>"}, {Key::End, "<End>"}, {Key::PageDown, "<Page Down>"},
        {Key::ShiftDown, "<Shift Down>"}, {Key::ShiftUp, "<Shift Up>"}, {Key::Space, "< >"}, {Key::Up, "<Up>"},
        {Key::Left, "<Left>"}, {Key::Right, "<Right>"}, {Key::Down, "<Down>"}, {Key::ControlDown, "<Ctrl Down>"},
        {Key::ControlUp, "<Ctrl Up>"}, {Key::AltDown, "<Alt Down>"}, {Key::AltUp, "<Alt Up>"}};
    auto dialog = open();
    for (const auto &[id, tag] : buttons) {
        SCOPED_TRACE(id);
        // Reset on every pass so each button replaces the same one-character selection "X" at
        // position 1.
        dialog->textControl()->setPlainText("aXb");
        QTextCursor cursor = dialog->textControl()->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        dialog->textControl()->setTextCursor(cursor);
        auto *button = FindById<QPushButton>(*dialog, id);
        ASSERT_NE(button, nullptr);
        button->click();
        // The selection is replaced, not kept: "a" + tag + "b".
        EXPECT_EQ(dialog->editorText(), std::string("a") + tag + "b");
    }
}

TEST_F(EditMacroDlgTest, TheCommandListHasEveryCommandInOrder)
{
    auto dialog = open();
    auto *list = FindById<QListWidget>(*dialog, Id::EditMacro::Commands);
    ASSERT_NE(list, nullptr);
    const char *const expected[] = {"Insert Recording", "Append Recording", "Insert Comment", "Activate Window",
        "Insert Sound", "Include File", "Insert Delay", "Insert Date/Time", "Insert Pause", "Insert Clipboard",
        "Close Window", "Call Macro", "Call DLL", "Reboot", "Copy/Ren/Del File", "Send Email", "Get Email",
        "Enter Data", "Mouse Clicks"};
    // The list holds these 19 entries in this order.
    ASSERT_EQ(list->count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), expected[i]);

    dialog->textControl()->setPlainText("sel");
    dialog->textControl()->selectAll();
    // Row 9 replaces the whole selected text "sel" with the shift-insert tags.
    emit list->itemDoubleClicked(list->item(9)); // Insert Clipboard, as a double click sends it
    EXPECT_EQ(dialog->editorText(), "<Shift Down><Insert><Shift Up>");
    // Row 10 goes in after the previous text, and Enter in the list must run the entry rather than
    // press the default button.
    list->setCurrentRow(10); // Close Window, by Enter on the entry
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &enter);
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the list does not close the editor";
    dialog->runCommand(EditorCommand::InsertComment);
    // Insert Comment adds an empty comment tag after the caret, which is now at the end.
    EXPECT_EQ(dialog->editorText(), "<Shift Down><Insert><Shift Up><Alt Down><F4><Alt Up><Comment: >");
}

TEST_F(EditMacroDlgTest, CommandsPutTheirDialogsTextIntoTheMacro)
{
    auto dialog = open();
    // The caret sits between "a" and "b", with no selection, so each command goes in at position 1
    // and moves the caret after itself.
    dialog->textControl()->setPlainText("ab");
    QTextCursor cursor = dialog->textControl()->textCursor();
    cursor.setPosition(1);
    dialog->textControl()->setTextCursor(cursor);
    answer<CommandDialog>(*dialog, EditorCommand::InsertDelay, [](CommandDialog &delay) {
        // The amount 2 comes out as 2000 in the tag, so the text holds a number a thousand times
        // the spin box value.
        FindById<QSpinBox>(delay, Id::TimeDelay::Amount)->setValue(2);
        delay.accept();
    });
    EXPECT_EQ(dialog->editorText(), "a<Delay (2000)>b");
    answer<CDateTimeDlg>(*dialog, EditorCommand::InsertDateTime, [](CDateTimeDlg &dates) {
        // Row 16 of the date list is the format that writes "YYYY-MM-DD".
        FindById<QTreeWidget>(dates, Id::DateTime::List)->topLevelItem(16)->setSelected(true);
        dates.accept();
    });
    EXPECT_EQ(dialog->editorText(), "a<Delay (2000)><Datetime:YYYY-MM-DD>b");
    // A rejected dialog leaves the text unchanged.
    answer<CommandDialog>(*dialog, EditorCommand::MouseClicks, [](CommandDialog &clicks) { clicks.reject(); });
    EXPECT_EQ(dialog->editorText(), "a<Delay (2000)><Datetime:YYYY-MM-DD>b") << "Cancel inserts nothing";
    // A label holding a bracket is refused and asked for again, starting from what was typed.
    QTimer::singleShot(0, [] {
        auto *line = QApplication::activeModalWidget();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->windowTitle(), "What kind of data will be typed at this point in the macro?");
        FindById<QLineEdit>(*line, widgets::Id::InputLine::Text)->setText("<Name>");
        // Queued from inside the first prompt, so that it answers the prompt opened after the
        // refusal.
        QTimer::singleShot(0, [] {
            auto *again = QApplication::activeModalWidget();
            ASSERT_NE(again, nullptr);
            auto *field = FindById<QLineEdit>(*again, widgets::Id::InputLine::Text);
            // The second prompt starts from the refused text rather than from an empty field.
            EXPECT_EQ(field->text(), "<Name>");
            field->setText("Name");
            static_cast<QDialog *>(again)->accept();
        });
        static_cast<QDialog *>(line)->accept();
    });
    dialog->runCommand(EditorCommand::EnterData);
    // The scripted boxes do not block; the refusal shows up as exactly one recorded box.
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, kAngleBracketMessage);
    EXPECT_EQ(dialog->editorText(), "a<Delay (2000)><Datetime:YYYY-MM-DD><EnterData:(Name)>b");
}

TEST_F(EditMacroDlgTest, CommandsInsertedOneAfterAnotherKeepTheirOrderWithTheCaretAfterThem)
{
    // Each command in turn through its dialog, some put in as tags and some as text at the
    // caret: the text after each, and where the caret then is.
    struct Step {
        int command;
        std::function<void(QDialog &)> answer;
        const char *text;
    };
    const auto pause = [](QDialog &d) {
        FindById<QLineEdit>(d, Id::Pause::Message)->setText("Wait");
        d.accept();
    };
    const auto dates = [](QDialog &d) {
        FindById<QTreeWidget>(d, Id::DateTime::List)->topLevelItem(16)->setSelected(true);
        d.accept();
    };
    const auto delay = [](QDialog &d) {
        FindById<QSpinBox>(d, Id::TimeDelay::Amount)->setValue(1);
        d.accept();
    };
    const auto beep = [](QDialog &d) { d.accept(); };
    // Each expected text marks the caret with "|". The caret stays after the last insert, so the
    // next command follows it.
    const Step steps[] = {
        {EditorCommand::InsertPause, pause, "a<Pause:(0)(0)(Wait)>|b"},
        {EditorCommand::InsertDateTime, dates, "a<Pause:(0)(0)(Wait)><Datetime:YYYY-MM-DD>|b"},
        {EditorCommand::InsertDelay, delay, "a<Pause:(0)(0)(Wait)><Datetime:YYYY-MM-DD><Delay (1000)>|b"},
        {EditorCommand::InsertSound, beep, "a<Pause:(0)(0)(Wait)><Datetime:YYYY-MM-DD><Delay (1000)><Sound:Beep>|b"},
    };
    auto dialog = open();
    dialog->textControl()->setPlainText("ab");
    QTextCursor cursor = dialog->textControl()->textCursor();
    cursor.setPosition(1);
    dialog->textControl()->setTextCursor(cursor);
    for (const Step &step : steps) {
        SCOPED_TRACE(step.text);
        // `step` is taken by reference; it lives in `steps` until the loop ends, after the queued
        // answer has run.
        QTimer::singleShot(0, [&step] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr);
            step.answer(*modal);
        });
        dialog->runCommand(step.command);
        std::string shown = dialog->editorText();
        // editorText uses "\r\n" line breaks, but this text has none, so the caret position also
        // indexes the string.
        shown.insert(static_cast<size_t>(dialog->textControl()->textCursor().position()), "|");
        EXPECT_EQ(shown, step.text);
        EXPECT_FALSE(dialog->textControl()->textCursor().hasSelection());
    }
}

TEST_F(EditMacroDlgTest, ACommandInsertedAtASelectionGoesAfterItAndKeepsIt)
{
    auto dialog = open();
    dialog->textControl()->setPlainText("aXb");
    QTextCursor cursor = dialog->textControl()->textCursor();
    cursor.setPosition(2);
    // The anchor is at 2 and the caret at 1. The command still goes after the selection's end, not
    // after the caret.
    cursor.setPosition(1, QTextCursor::KeepAnchor); // selected from right to left
    dialog->textControl()->setTextCursor(cursor);
    answer<CDateTimeDlg>(*dialog, EditorCommand::InsertDateTime, [](CDateTimeDlg &dates) {
        FindById<QTreeWidget>(dates, Id::DateTime::List)->topLevelItem(16)->setSelected(true);
        dates.accept();
    });
    EXPECT_EQ(dialog->editorText(), "aX<Datetime:YYYY-MM-DD>b");
    // 2 for "aX" plus the 21 characters of "<Datetime:YYYY-MM-DD>" gives 23.
    EXPECT_EQ(dialog->textControl()->textCursor().position(), 23);
}

TEST_F(EditMacroDlgTest, CtrlEnterPressesOkWhereverTheFocusIs)
{
    struct Case {
        const char *name;
        int focus; // the control that has the focus
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Ctrl+Return in the text", Id::EditMacro::Text, Qt::Key_Return, Qt::ControlModifier},
        {"Ctrl+Enter of the keypad in the text", Id::EditMacro::Text, Qt::Key_Enter,
            Qt::ControlModifier | Qt::KeypadModifier},
        {"Ctrl+Return in the command list", Id::EditMacro::Commands, Qt::Key_Return, Qt::ControlModifier},
        {"Ctrl+Return on a key button", Id::EditMacro::Key::Tab, Qt::Key_Return, Qt::ControlModifier},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setEvents("ab");
        auto dialog = open();
        dialog->activateWindow();
        // keyClick sends events to the focus widget, so the window has to be active before focus
        // and key presses take effect.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        auto *focus = FindById<QWidget>(*dialog, c.focus);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        // The typed "c" goes at the end of "ab" whatever control then holds the focus.
        dialog->textControl()->moveCursor(QTextCursor::End);
        QTest::keyClicks(dialog->textControl(), "c");
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
        // "ab" is written from the events, so typing made it a user edit, and OK keeps "abc" with
        // no line break added by the Enter.
        EXPECT_EQ(dialog->retainedText(), "abc") << "OK took the text as it was, without a line break";
    }
}

TEST_F(EditMacroDlgTest, EnterAloneBreaksTheLineInTheText)
{
    auto dialog = open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->textControl()->setFocus();
    QTest::keyClicks(dialog->textControl(), "a");
    // Without Ctrl, Return is a line break in the text and does not accept.
    QTest::keyClick(dialog->textControl(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    // The line break comes back in editor form, as a carriage return and line feed.
    EXPECT_EQ(dialog->editorText(), "a\r\n");
}

TEST_F(EditMacroDlgTest, RebootRunsAMacroOfTheOpenFile)
{
    // The Reboot tag names the open macro file, so the list needs a file name and one macro with a
    // trigger.
    macroList.setFileName("/home/ann/Work.tvx");
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = "Ctrl + Alt + K";
    row->description = "greeting";
    macroList.append(std::move(row));
    auto dialog = open();
    answer<CommandDialog>(*dialog, EditorCommand::Reboot, [](CommandDialog &reboot) {
        FindById<QAbstractButton>(reboot, Id::Reboot::Restart)->click();
        FindById<QAbstractButton>(reboot, Id::Reboot::RunMacro)->click();
        // Queued before ChooseMacro is clicked, so it answers the nested macro picker that the
        // click opens.
        QTimer::singleShot(0, [] {
            auto *picker = dynamic_cast<CommandDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            FindById<QTreeWidget>(*picker, Id::PickMacro::List)->topLevelItem(0)->setSelected(true);
            picker->accept();
        });
        FindById<QAbstractButton>(reboot, Id::Reboot::ChooseMacro)->click();
        reboot.accept();
    });
    // The chosen macro's trigger and the list's file name, each quoted, after "-r".
    EXPECT_EQ(dialog->editorText(), "<Reboot:(Restart)(-r\"Ctrl + Alt + K\" \"/home/ann/Work.tvx\")>");
}

TEST_F(EditMacroDlgTest, GetEmailNoticesMissingSettingsButAlwaysInserts)
{
    struct Case {
        std::string server, user, password;
        std::vector<std::string_view> notices;
    };
    // A missing password counts as a missing login, just like a missing user.
    const Case cases[] = {
        {"", "", "", {kNoEmailServerNotice, kNoEmailLoginNotice}},
        {"pop.example.org", "ann", "", {kNoEmailLoginNotice}},
        {"", "ann", "secret", {kNoEmailServerNotice}},
        {"pop.example.org", "ann", "secret", {}},
    };
    for (const Case &c : cases) {
        // Set before each opening. The environment holds the settings by reference, so the command
        // reads these values when it runs.
        settings.emailServer = c.server;
        settings.emailUserId = c.user;
        settings.emailPassword = c.password;
        boxes.shown.clear();
        auto dialog = open();
        dialog->runCommand(EditorCommand::GetEmail);
        // Whatever notices come first, the tag is inserted.
        EXPECT_EQ(dialog->editorText(), "<GetEmail>");
        ASSERT_EQ(boxes.shown.size(), c.notices.size());
        for (size_t i = 0; i < c.notices.size(); ++i) {
            EXPECT_EQ(boxes.shown[i].text, c.notices[i]);
            EXPECT_EQ(boxes.shown[i].caption, "Tavrik");
            EXPECT_EQ(boxes.shown[i].icon, MessageIcon::Information);
        }
    }
}

TEST_F(EditMacroDlgTest, RecordingInsertsAtTheRememberedCaretOrAppends)
{
    auto dialog = open();
    dialog->textControl()->setPlainText("start end");
    QTextCursor cursor = dialog->textControl()->textCursor();
    // The caret goes after "start ", which is where the recording must land.
    cursor.setPosition(6);
    dialog->textControl()->setTextCursor(cursor);
    dialog->runCommand(EditorCommand::InsertRecording);
    // With no scripted answer queued, the prompt is taken as OK and recording starts.
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].caption, "Start Recording");
    EXPECT_EQ(boxes.shown[0].text,
        "Press <Ok> to begin recording.  When you are finished recording your macro press the <Pause> key on your "
        "keyboard.  If you do not want to record a macro now press <Cancel>.");
    EXPECT_EQ(boxes.shown[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_TRUE(dialog->recording());
    EXPECT_FALSE(dialog->isVisible()) << "the editor hides while recording";
    // The insert position was remembered when recording started, so moving the caret now must not
    // matter.
    dialog->textControl()->moveCursor(QTextCursor::End); // the caret moving meanwhile changes nothing
    recorder.stop(keys, "xy");
    EXPECT_FALSE(dialog->recording());
    EXPECT_TRUE(dialog->isVisible());
    // Recorded "xy" goes in at the remembered position 6.
    EXPECT_EQ(dialog->editorText(), "start xyend");

    // Append ignores the caret and adds at the end of the text.
    dialog->runCommand(EditorCommand::AppendRecording);
    recorder.stop(keys, "<Tab>");
    EXPECT_EQ(dialog->editorText(), "start xyend<Tab>");
}

TEST_F(EditMacroDlgTest, RecordingStopsAtCancelMissingKindsAndAHookThatFails)
{
    // Keyboard off, mouse on: the flags must reach the recorder as given.
    auto dialog = open({}, false, true);
    // The one scripted answer is used by the first prompt; later prompts fall back to OK.
    boxes.answers = {MessageAnswer::Cancel};
    dialog->runCommand(EditorCommand::InsertRecording);
    EXPECT_EQ(recorder.starts, 0);

    dialog->runCommand(EditorCommand::AppendRecording);
    EXPECT_EQ(recorder.starts, 1);
    EXPECT_FALSE(recorder.lastKeyboard);
    EXPECT_TRUE(recorder.lastMouse);

    auto neither = open({}, false, false);
    boxes.shown.clear();
    neither->runCommand(EditorCommand::AppendRecording);
    // The start prompt comes first, and the check of the event kinds only after it, so the error
    // is the second box.
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[1].text, "Please check the types of events to record, keyboard and/or mouse.");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    EXPECT_EQ(recorder.starts, 1);

    // The recorder hides the editor, then fails and shows it again, so the editor must not believe
    // it is recording.
    recorder.installs = false;
    auto failing = open();
    boxes.shown.clear();
    failing->runCommand(EditorCommand::AppendRecording);
    EXPECT_FALSE(failing->recording());
    EXPECT_TRUE(failing->isVisible()) << "shown again when the hook cannot be set";

    // Only the next editor sees this, because open() copies the environment.
    environment.recorder = nullptr;
    auto without = open();
    boxes.shown.clear();
    without->runCommand(EditorCommand::InsertRecording);
    // With no recorder, the hook error is the only box and the start prompt is not shown.
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, "Unable to set the hook.");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
}

// The format the colouring gave the character at `position`.
QTextCharFormat FormatAt(QPlainTextEdit &edit, int position)
{
    // The highlighter's formats live in each block's layout as ranges relative to the block, so
    // the position is made block-relative first.
    const QTextBlock block = edit.document()->findBlock(position);
    const int offset = position - block.position();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.format;
    }
    // An uncoloured place gives a default format, whose foreground matches none of the colours
    // set.
    return {};
}

struct Colour {
    QColor colour;
    bool bold;
};

Colour ColourAt(QPlainTextEdit &edit, std::string_view text, std::string_view part)
{
    // Both strings go through ToControlText so "\r\n" counts as one character, the way the
    // document counts it. The first match is the one used.
    const QString control = ToControlText(text);
    const auto position = static_cast<int>(control.indexOf(ToControlText(part)));
    EXPECT_GE(position, 0) << part;
    const QTextCharFormat format = FormatAt(edit, position);
    // Bold is taken only as exactly QFont::Bold.
    return {format.foreground().color(), format.fontWeight() == QFont::Bold};
}

TEST_F(EditMacroDlgTest, TagsTakeTheColoursOfTheirGroups)
{
    // The settings hold colours with red in the low byte, so 0x010203 gives red 3, green 2 and
    // blue 1.
    settings.commentColor = 0x0000aa; // red 170
    settings.specialKeyColor = 0x00bb00; // green 187
    settings.eventColor = 0xcc0000; // blue 204
    settings.textColor = 0x010203;
    settings.eventBold = 1;
    settings.textBold = 1;
    // The text mixes special keys, comments, event tags, an unknown tag, a mouse button tag and a
    // comment over two lines.
    const std::string text = "lead <Tab>plain<Comment: x><Delay (500)><Foo> after<Left Button Down (1, 2)>"
                             "<Sound:Beep>\r\n<Comment: over\r\ntwo lines>tail<\r\n>end";
    // Opened as retained text, so the exact string is shown and ColourAt positions line up with
    // it.
    auto dialog = open(text);
    QPlainTextEdit &edit = *dialog->textControl();
    const QColor special(0, 187, 0), comment(170, 0, 0), event(0, 0, 204), plain(3, 2, 1);
    struct Expect {
        const char *part;
        QColor colour;
        bool bold;
    };
    const Expect expected[] = {
        {"lead", plain, false}, // before the first tag: never bold
        {"<Tab>", special, false},
        {"plain", plain, true},
        {"<Comment: x>", comment, false},
        {"<Delay (500)>", event, true},
        {"<Foo>", plain, true}, // not a tag: plain text
        {"<Left Button Down", special, false},
        {"<Sound:Beep>", event, true},
        {"<Comment: over", comment, false},
        {"two lines>", comment, false},
        {"tail", plain, true},
        {"<\r\n>", special, false},
        {">end", special, false},
        {"end", plain, true},
    };
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.part);
        const Colour got = ColourAt(edit, text, e.part);
        EXPECT_EQ(got.colour, e.colour);
        EXPECT_EQ(got.bold, e.bold);
    }
    // With default settings the text's background is white.
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(EditMacroDlgTest, ColoursFollowEditsAcrossLinesAndChangedSettings)
{
    const std::string text = "a<Comment: one\r\ntwo\r\nthree>b";
    auto dialog = open(text);
    QPlainTextEdit &edit = *dialog->textControl();
    const QColor comment = ToQColor(settings.commentColor);
    EXPECT_EQ(ColourAt(edit, text, "two").colour, comment);

    // Taking the ">" away on the last line makes the whole would-be tag plain text, the
    // lines above it included.
    QTextCursor cursor(edit.document());
    // Finds the first ">", which is the one closing the comment.
    cursor.setPosition(static_cast<int>(ToControlText(text).indexOf(QLatin1Char('>'))));
    cursor.deleteChar();
    // Lets the recolouring that the edit set off run before formats are read.
    QCoreApplication::processEvents();
    const std::string changed = "a<Comment: one\r\ntwo\r\nthreeb";
    // Without its ">" the would-be tag is plain text, the lines before the break included.
    EXPECT_EQ(ColourAt(edit, changed, "<Comment").colour, ToQColor(settings.textColor));
    EXPECT_EQ(ColourAt(edit, changed, "two").colour, ToQColor(settings.textColor));
    cursor.insertText(QStringLiteral(">"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ColourAt(edit, text, "<Comment").colour, comment);

    settings.commentColor = 0x123456;
    settings.backColor = 0x000000;
    // True when changed settings led to a recolour; the new comment colour then shows.
    EXPECT_TRUE(dialog->highlighter().refreshColours());
    EXPECT_EQ(ColourAt(edit, text, "two").colour, ToQColor(0x123456));
    // False when nothing changed since the last refresh.
    EXPECT_FALSE(dialog->highlighter().refreshColours()) << "unchanged settings colour nothing again";
}

TEST_F(EditMacroDlgTest, ALongLineOpensTakesACommandAtTheCaretAndComesBackOnOk)
{
    std::string line;
    // One line of 20000 tags, far longer than a single block holds.
    for (int i = 0; i < 20'000; ++i)
        line += "<Mouse Move (" + std::to_string(i % 1900) + ", " + std::to_string(i % 1000) + ")>";
    setEvents(line);
    const size_t moves = events.size();
    auto dialog = open();
    ASSERT_EQ(dialog->editorText(), line);
    // The line is split into soft pieces, yet editorText joins them back into the single line.
    EXPECT_GT(dialog->textControl()->document()->blockCount(), 100) << "shown in pieces";

    // The caret in the middle of the line, between two tags: every break in it is soft.
    const size_t middle = line.find('<', line.size() / 2);
    auto remaining = static_cast<int>(middle);
    QTextBlock block = dialog->textControl()->document()->begin();
    // Each soft break takes one position in the document but none in editorText, so each block's
    // length minus one is subtracted until the block holding `middle` is found.
    for (; block.length() - 1 < remaining; block = block.next())
        remaining -= block.length() - 1;
    QTextCursor cursor = dialog->textControl()->textCursor();
    cursor.setPosition(block.position() + remaining);
    dialog->textControl()->setTextCursor(cursor);
    answer<CommandDialog>(*dialog, EditorCommand::InsertDelay, [](CommandDialog &delay) {
        FindById<QSpinBox>(delay, Id::TimeDelay::Amount)->setValue(2);
        delay.accept();
    });
    // The break is soft, so the delay tag sits at the same string offset in the single line.
    const std::string expected = line.substr(0, middle) + "<Delay (2000)>" + line.substr(middle);
    EXPECT_EQ(dialog->editorText(), expected);
    dialog->accept();
    EXPECT_EQ(dialog->retainedText(), expected);
    // One delay event added; all the moves kept.
    EXPECT_EQ(events.size(), moves + 1);
}

TEST_F(EditMacroDlgTest, ATagCutByASoftBreakIsColouredAsOne)
{
    // The piece ends within "<Tab>", as no ">" comes in its second half.
    const std::string text = std::string(static_cast<size_t>(kSoftPieceLength) - 2, 'a') + "<Tab>b";
    auto dialog = open(text);
    ASSERT_EQ(dialog->editorText(), text);
    ASSERT_GT(dialog->textControl()->document()->blockCount(), 1);
    const int afterBreak = dialog->textControl()->document()->findBlockByNumber(1).position();
    // The second block starts in the middle of "<Tab>", yet it gets the special-key colour, so the
    // tag was coloured as a whole.
    EXPECT_EQ(FormatAt(*dialog->textControl(), afterBreak).foreground().color(), ToQColor(settings.specialKeyColor));
}

TEST_F(EditMacroDlgTest, ALongTextIsColouredWhereItIsShown)
{
    settings.textBold = 1;
    std::string text;
    // Longer than kWholeColouringLength, so only the shown part is coloured at first.
    while (text.size() <= static_cast<size_t>(MacroHighlighter::kWholeColouringLength))
        text += "<Tab>a";
    auto dialog = open(text);
    QPlainTextEdit &edit = *dialog->textControl();
    QCoreApplication::processEvents();
    // Position 1 is inside the first "<Tab>", which is in view.
    EXPECT_EQ(FormatAt(edit, 1).foreground().color(), ToQColor(settings.specialKeyColor));
    const QTextBlock last = edit.document()->lastBlock();
    EXPECT_TRUE(last.layout()->formats().isEmpty()) << "far from the shown part: not coloured yet";

    edit.moveCursor(QTextCursor::End);
    edit.ensureCursorVisible();
    QCoreApplication::processEvents();
    // A block's length counts its closing separator, so minus 2 is its last character, an "a";
    // minus 1 more is the ">" of the tag before it.
    const int lastA = last.position() + last.length() - 2;
    EXPECT_EQ(FormatAt(edit, lastA - 1).foreground().color(), ToQColor(settings.specialKeyColor));
    // Bold text needs the "after a tag" state, which reaches the last block only by colouring the
    // blocks before it.
    EXPECT_EQ(FormatAt(edit, lastA).fontWeight(), QFont::Bold) << "the state came through the blocks between";
}

TEST_F(EditMacroDlgTest, ATagSpanningLinesIsLookedForOnlySomeThousandCharactersOn)
{
    // Each block of a long text with a "<" and no ">" after it would otherwise read all
    // the rest of the text; a comment whose ">" comes later is shown as plain text.
    const std::string near = "a<Comment: x\r\n" + std::string(8000, 'y') + ">b";
    const std::string far = "a<Comment: x\r\n" + std::string(9000, 'y') + ">b";
    auto dialog = open(near);
    EXPECT_EQ(ColourAt(*dialog->textControl(), near, "<Comment").colour, ToQColor(settings.commentColor));
    dialog = open(far);
    // Past the limit, the open comment is plain text.
    EXPECT_EQ(ColourAt(*dialog->textControl(), far, "<Comment").colour, ToQColor(settings.textColor));
}

} // namespace
} // namespace tavrik::editor::gui
