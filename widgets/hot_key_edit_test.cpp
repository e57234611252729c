// Which keys a hot-key field takes as the hot key and which it lets through to the window,
// sent as the window system sends them (the shortcut override first, then the press).
#include "widgets/hot_key_edit.h"

#include "platform/testing/offscreen_application.h"
#include "platform/us_key_names.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tavrik::widgets {
namespace {

// A tabbed dialog with OK as its default button, a "&Name" field before the hot-key field
// and one after it on the first page, and Ctrl+S as a shortcut of the window.
struct TabbedDialog {
    // The label, fields and pages are parented through the layouts and tabs, so all of them are
    // deleted with the dialog.
    TabbedDialog()
    {
        auto *layout = new QVBoxLayout(&dialog);
        tabs = new QTabWidget(&dialog);
        auto *page = new QWidget;
        auto *fields = new QVBoxLayout(page);
        auto *label = new QLabel(QStringLiteral("&Name"), page);
        name = new QLineEdit(page);
        label->setBuddy(name);
        field = new HotKeyEdit(platform::UsEnglishKeyNames(), page);
        after = new QLineEdit(page);
        // The order of the widgets sets the tab order: `name` comes before the field and `after`
        // comes after it, which the Tab and Shift+Tab cases rely on.
        for (QWidget *widget : std::initializer_list<QWidget *>{label, name, field, after})
            fields->addWidget(widget);
        tabs->addTab(page, QStringLiteral("First"));
        // A second page gives Ctrl+Tab somewhere to go; it is index 1.
        tabs->addTab(new QLineEdit, QStringLiteral("Second"));
        layout->addWidget(tabs);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        // Counts activations; every case expects zero, which shows that Ctrl+S never reaches the
        // shortcut.
        QObject::connect(
            new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &dialog), &QShortcut::activated, [this] { ++saves; });
    }

    // The dialog owns every widget the pointers below refer to.
    QDialog dialog;
    QTabWidget *tabs;
    QLineEdit *name;
    HotKeyEdit *field;
    QLineEdit *after;
    int saves = 0;
};

// Where the focus ends up, or Closed when the dialog has finished.
enum class Where { Field, Name, After, OtherPage, Closed };

TEST(HotKeyEditTest, KeysThatLeaveTheFieldReachTheWindowAndEveryOtherIsTheHotKey)
{
    // An application must exist before any widget is made.
    platform::testing::OffscreenApplication();
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string hotKey; // what the field then shows
        Where focus; // where the focus then is
        // Defaults to Rejected, which is what Esc gives; only the Enter cases set Accepted.
        QDialog::DialogCode result = QDialog::Rejected;
    };
    // The hot key texts expected here are those written with the US English key names.
    const Case cases[] = {
        {"Tab moves on", Qt::Key_Tab, Qt::NoModifier, "", Where::After},
        {"Shift+Tab moves back", Qt::Key_Backtab, Qt::ShiftModifier, "", Where::Name},
        {"Ctrl+Tab turns the page", Qt::Key_Tab, Qt::ControlModifier, "", Where::OtherPage},
        {"Ctrl+Shift+Tab turns the page back", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "",
            Where::OtherPage},
        {"Esc cancels", Qt::Key_Escape, Qt::NoModifier, "", Where::Closed},
        {"Enter presses the default button", Qt::Key_Return, Qt::NoModifier, "", Where::Closed, QDialog::Accepted},
        {"Enter of the keypad too", Qt::Key_Enter, Qt::KeypadModifier, "", Where::Closed, QDialog::Accepted},
        {"Alt+N is the window's mnemonic", Qt::Key_N, Qt::AltModifier, "", Where::Name},
        {"Alt+B is no mnemonic: it is the hot key", Qt::Key_B, Qt::AltModifier, "Alt + B", Where::Field},
        {"Ctrl+Alt+N is the hot key", Qt::Key_N, Qt::ControlModifier | Qt::AltModifier, "Ctrl + Alt + N", Where::Field},
        {"Alt+Shift+N is the hot key", Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, "Alt + Shift + N", Where::Field},
        {"Ctrl+S is the hot key, not the window's shortcut", Qt::Key_S, Qt::ControlModifier, "Ctrl + S", Where::Field},
        {"Ctrl+Esc is a hot key", Qt::Key_Escape, Qt::ControlModifier, "Ctrl + Esc", Where::Field},
        {"Alt+Enter is a hot key", Qt::Key_Return, Qt::AltModifier, "Alt + Enter", Where::Field},
        {"Alt+Tab is a hot key", Qt::Key_Tab, Qt::AltModifier, "Alt + Tab", Where::Field},
        {"F9 is a hot key", Qt::Key_F9, Qt::NoModifier, "F9", Where::Field},
    };
    // Each case gets a fresh dialog, so focus, page and result start the same every time.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TabbedDialog window;
        window.dialog.show();
        window.dialog.activateWindow();
        // Shortcuts and mnemonics act only in the active window, so the Alt+N and Ctrl+S cases
        // need it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.dialog));
        window.field->setFocus();
        // keyClick sends the key to the field; with the shortcut system this gives the override
        // and then the press, as the window system would.
        QTest::keyClick(window.field, c.key, c.modifiers);
        EXPECT_EQ(window.field->hotKeyText(), c.hotKey);
        EXPECT_EQ(window.saves, 0);
        switch (c.focus) {
        case Where::Field:
            EXPECT_TRUE(window.field->hasFocus());
            break;
        case Where::Name:
            EXPECT_TRUE(window.name->hasFocus());
            break;
        case Where::After:
            EXPECT_TRUE(window.after->hasFocus());
            break;
        case Where::OtherPage:
            // From the first of two pages, Ctrl+Shift+Tab also lands on page 1.
            EXPECT_EQ(window.tabs->currentIndex(), 1);
            break;
        case Where::Closed:
            EXPECT_FALSE(window.dialog.isVisible());
            EXPECT_EQ(window.dialog.result(), c.result);
            break;
        }
        // Only the Esc and Enter cases may close the dialog.
        if (c.focus != Where::Closed) {
            EXPECT_TRUE(window.dialog.isVisible());
        }
    }
}

} // namespace
} // namespace tavrik::widgets
