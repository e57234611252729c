/*
 * Builds the three small modal dialogs, each on a vertical layout with a button box at its foot.
 * The Password and New Hot Key dialogs override accept(), and their OK buttons are wired to
 * accept() through OkCancel, so OK closes them only when their check passes; otherwise they stay
 * open with the user's input. The New Hot Key dialog fills its edit with a suggestion when it is
 * built, and its accept() asks CheckHotKeyAvailable, which is handed the message boxes. The About
 * dialog has an OK button alone.
 */
#include "small_dialogs.h"

#include "control_ids.h"
#include "hot_key_edit.h"
#include "model/hot_key_choice.h"
#include "widget_ids.h"

#include "platform/translation.h"
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavrik::widgets {

using model::CheckHotKeyAvailable;
using model::PasswordAccepted;
using model::SuggestFreeHotKey;

namespace {

// Appends an Ok/Cancel box to `layout`. QDialog::accept is virtual, so the connection runs a
// subclass's accept() override; Cancel goes straight to reject().
QDialogButtonBox *OkCancel(QDialog *dialog, QVBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

} // namespace

// The edit is created in the initializer list with the dialog as its Qt parent, so the dialog
// deletes it.
CPasswordDlg::CPasswordDlg(QWidget *parent, std::string securePassword, platform::MessageBoxes &boxes)
    : QDialog(parent), m_securePassword(std::move(securePassword)), m_boxes(boxes), m_edit(new QLineEdit(this))
{
    setObjectName(IdName(Id::Password::Dialog));
    setWindowTitle(QCoreApplication::translate("widgets", "Password"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("widgets", "This is a secure macro.  Please type your password."), this));
    // The tests find the field by this id.
    WithId(m_edit, Id::Password::Field);
    m_edit->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_edit);
    OkCancel(this, layout);
}

void CPasswordDlg::accept()
{
    // Only a password that PasswordAccepted matches closes the dialog as accepted; any other text
    // leaves it open.
    if (PasswordAccepted(m_edit->text().toStdString(), m_securePassword)) {
        QDialog::accept();
        return;
    }
    platform::ShowProductErrorBox(m_boxes, platform::Translate("widgets", "Invalid password"));
    // Clearing the field and giving it focus lets the user type the password again at once.
    m_edit->clear();
    m_edit->setFocus();
}

CNewHotKeyDlg::CNewHotKeyDlg(QWidget *parent, const macros::MacroList &list, platform::MessageBoxes &boxes,
    const platform::KeyNames &keys, model::HotKeyRefusal refusal)
    : QDialog(parent), m_list(list), m_boxes(boxes), m_refusal(std::move(refusal)), m_edit(new HotKeyEdit(keys, this))
{
    setObjectName(IdName(Id::NewHotKey::Dialog));
    setWindowTitle(QCoreApplication::translate("widgets", "New Hot Key"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("widgets", "You must now pick a hot key for the new macro."), this));
    layout->addWidget(m_edit);
    OkCancel(this, layout);
    // With no free key suggested, the edit starts empty. With Ctrl + Alt + A and B taken by macros
    // and C refused, the suggestion is Ctrl + Alt + D.
    m_edit->setHotKeyText(SuggestFreeHotKey(m_list, keys, m_refusal).value_or(std::string()));
}

void CNewHotKeyDlg::accept()
{
    // A refused key leaves the dialog open; any message about it comes from CheckHotKeyAvailable
    // through m_boxes.
    if (CheckHotKeyAvailable(m_list, m_edit->hotKeyText(), true, true, m_boxes, m_refusal))
        QDialog::accept();
}

std::string CNewHotKeyDlg::hotKeyText() const
{
    // Reads the edit directly, so the result follows every key press, even before accept().
    return m_edit->hotKeyText();
}

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(IdName(Id::About::Dialog));
    setWindowTitle(QCoreApplication::translate("widgets", "About Tavrik"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *icon = new QLabel(this);
    // The picture comes from Qt's resource system and is drawn at 48 by 48.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/program.svg")).pixmap(48, 48));
    row->addWidget(icon);
    row->addWidget(new QLabel(QCoreApplication::translate("widgets",
                                  "Tavrik Version 5.0\n\nRecord keyboard and mouse macros and play them "
                                  "back with a hot key."),
        this));
    layout->addLayout(row);
    // There is no Cancel button here, so nothing is connected to rejected.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tavrik::widgets
