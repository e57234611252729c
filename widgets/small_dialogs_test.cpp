/*
 * Drives the Password and New Hot Key dialogs and HotKeyEdit on an offscreen application.
 * ScriptedMessageBoxes keeps each message box in `shown` and never displays it, so the tests can
 * read each box's text, caption and icon. The tests call accept() directly and read result(): a
 * dialog that refused stays Rejected, one that passed becomes Accepted.
 */
#include "widgets/control_ids.h"
#include "widgets/hot_key_edit.h"
#include "widgets/small_dialogs.h"
#include "widgets/widget_ids.h"

#include "platform/testing/scripted_message_boxes.h"
#include "platform/us_key_names.h"

#include "platform/testing/offscreen_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdlib>

namespace tavrik::widgets {
namespace {

using platform::testing::ScriptedMessageBoxes;

// Appends a macro that holds `trigger` as its hot key and has an empty event list. This is enough
// for the hot key to count as taken.
void AddHotKey(macros::MacroList &list, const std::string &trigger)
{
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = trigger;
    row->record->eventList = std::make_unique<macros::EventList>();
    list.append(std::move(row));
}

// sendEvent delivers the key press synchronously to `widget`, so the edit's text can be read on
// the very next line, without focus or an event loop.
void Press(QWidget &widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
}

TEST(SmallDialogsTest, PasswordDialogAcceptsOnlyTheSecurePassword)
{
    platform::testing::OffscreenApplication();
    ScriptedMessageBoxes boxes;
    CPasswordDlg dialog(nullptr, "secret", boxes);
    auto *edit = FindById<QLineEdit>(dialog, Id::Password::Field);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    edit->setText(QStringLiteral("wrong"));
    // The wrong password gives one error box and an emptied field, and result() is still Rejected.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(edit->text().isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Invalid password");
    EXPECT_EQ(boxes.shown[0].caption, "Tavrik");
    EXPECT_EQ(boxes.shown[0].icon, platform::MessageIcon::Error);
    edit->setText(QStringLiteral("secret"));
    // The same dialog accepts once the right password is typed, so the earlier refusal did not
    // close it.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SmallDialogsTest, NewHotKeyDialogSuggestsAFreeKeyAndRefusesATakenOne)
{
    platform::testing::OffscreenApplication();
    ScriptedMessageBoxes boxes;
    macros::MacroList list;
    AddHotKey(list, "Ctrl + Alt + A");
    AddHotKey(list, "Ctrl + Alt + B");
    // Ctrl + Alt + C is held by another program.
    const auto refusal = [](const std::string &text) -> std::optional<std::string> {
        if (text == "Ctrl + Alt + C")
            return "Another program already uses this key as its shortcut. (Ctrl + Alt + C)";
        return std::nullopt;
    };
    CNewHotKeyDlg dialog(nullptr, list, boxes, platform::UsEnglishKeyNames(), refusal);
    // The suggestion skips A and B, which macros take, and C, which the refusal blocks, and lands
    // on D.
    EXPECT_EQ(dialog.hotKeyText(), "Ctrl + Alt + D");

    auto *edit = FindById<HotKeyEdit>(dialog, Id::HotKeyField);
    ASSERT_NE(edit, nullptr);
    Press(*edit, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog.hotKeyText(), "Ctrl + Alt + A");
    // A is taken by a macro in the list, so the "already used" box appears and the dialog stays
    // open.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Hot key is already used.  Select another.");
    // C is free in the list, but the refusal turns it down. The box then shows the refusal's own
    // text.
    Press(*edit, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Another program already uses this key as its shortcut. (Ctrl + Alt + C)");

    Press(*edit, Qt::Key_Exclam, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // Ctrl + Alt + Shift with "!" is named by its key, "1", as the US key names do.
    EXPECT_EQ(dialog.hotKeyText(), "Ctrl + Alt + Shift + 1");
    Press(*edit, Qt::Key_Shift, Qt::ShiftModifier); // a modifier alone changes nothing
    EXPECT_EQ(dialog.hotKeyText(), "Ctrl + Alt + Shift + 1");
    dialog.accept();
    // No macro holds this key and the refusal lets it through, so the dialog is accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SmallDialogsTest, HotKeysNameTheirKeysAsTheKeyNameTableDoes)
{
    platform::testing::OffscreenApplication();
    HotKeyEdit edit(platform::UsEnglishKeyNames());
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
    } cases[] = {
        {Qt::Key_F12, Qt::AltModifier, "Alt + F12"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl + Page Down"},
        {Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl + Shift + /"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, "Ctrl + Alt + Tab"},
    };
    for (const auto &c : cases) {
        Press(edit, c.key, c.modifiers);
        EXPECT_EQ(edit.hotKeyText(), c.text);
    }
    // A modifier pressed alone keeps the last complete key, Ctrl + Alt + Tab.
    Press(edit, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(edit.hotKeyText(), "Ctrl + Alt + Tab");
    // Backspace with no modifier clears the hot key to an empty text.
    Press(edit, Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(edit.hotKeyText(), "");
    // The test expects 0 for a bare modifier key.
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Control), 0u);
}

} // namespace
} // namespace tavrik::widgets
