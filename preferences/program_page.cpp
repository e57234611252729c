/*
 * Builds the Program page: three hot-key fields, the secure-macro password fields and the email
 * server fields. load and store copy all of them to and from the shared working copies. Typing in
 * the new or repeated password sets passwordEdited and enables the old-password field, whose text
 * store passes on for the apply procedure to check. load and applied clear that flag again. Only
 * the password fields call markChanged here.
 */
#include "preference_pages.h"
#include "preferences_ids.h"

#include "platform/qt_text.h"
#include "widgets/control_ids.h"
#include "widgets/hot_key_edit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tavrik::preferences {

using platform::ToQString;
using platform::ToStdString;

namespace {

// Hidden fields use Password echo mode, so their text shows as masked characters.
QLineEdit *Edit(QWidget *parent, int id, bool hidden = false)
{
    auto *edit = widgets::WithId(new QLineEdit(parent), id);
    if (hidden)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// The validator takes zero to five digits, so an empty field and any number up to 99999 pass; no
// range check is made here. The width is capped at 70.
QLineEdit *PortEdit(QWidget *parent, int id)
{
    QLineEdit *edit = Edit(parent, id);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
    edit->setMaximumWidth(70);
    return edit;
}

} // namespace

CProgramPage::CProgramPage(model::PreferencesPages &pages, const platform::KeyNames &keyNames, QWidget *parent)
    : PreferencePage(pages, parent)
{
    setObjectName(widgets::IdName(Id::Program::Dialog));
    auto *layout = new QVBoxLayout(this);

    auto *keys = new QGroupBox(QCoreApplication::translate("preferences", "Hot Keys"), this);
    auto *keyForm = new QFormLayout(keys);
    // Each hot-key edit names the keys pressed through keyNames; the identifier lets the sheet and
    // the tests find it.
    m_activation = widgets::WithId(new widgets::HotKeyEdit(keyNames, keys), Id::Program::ActivationHotKey);
    m_enableDisable = widgets::WithId(new widgets::HotKeyEdit(keyNames, keys), Id::Program::EnableDisableHotKey);
    m_stop = widgets::WithId(new widgets::HotKeyEdit(keyNames, keys), Id::Program::StopHotKey);
    keyForm->addRow(
        QCoreApplication::translate("preferences", "Acti&vation (shows Tavrik from the tray):"), m_activation);
    keyForm->addRow(
        QCoreApplication::translate("preferences", "&Enable/Disable (turns all macros on or off):"), m_enableDisable);
    keyForm->addRow(QCoreApplication::translate("preferences", "S&top (stops playback and recording):"), m_stop);
    auto *stopDefault =
        widgets::WithId(new QLabel(QCoreApplication::translate("preferences", "The default is <Pause>."), keys),
            Id::Program::StopKeyDefault);
    // Plain text, so the angle brackets of "<Pause>" show as written instead of being read as
    // rich-text markup.
    stopDefault->setTextFormat(Qt::PlainText);
    QFont bold = stopDefault->font();
    bold.setBold(true);
    stopDefault->setFont(bold);
    // An empty label puts the note in the field column under the stop key.
    keyForm->addRow(QString(), stopDefault);
    layout->addWidget(keys);

    auto *password = new QGroupBox(QCoreApplication::translate("preferences", "Secure Macro Password"), this);
    auto *passwordForm = new QFormLayout(password);
    m_newPassword = Edit(password, Id::Program::NewPassword, true);
    m_passwordAgain = Edit(password, Id::Program::PasswordAgain, true);
    m_oldPassword = Edit(password, Id::Program::OldPassword, true);
    m_oldPasswordLabel = widgets::WithId(
        new QLabel(QCoreApplication::translate("preferences", "Type your old password for confirmation"), password),
        Id::Program::OldPasswordLabel);
    passwordForm->addRow(QCoreApplication::translate("preferences", "&New Password"), m_newPassword);
    passwordForm->addRow(QCoreApplication::translate("preferences", "Type it a&gain"), m_passwordAgain);
    // The label is a widget of its own, so load and passwordTyped can enable and disable it
    // together with its field.
    passwordForm->addRow(m_oldPasswordLabel, m_oldPassword);
    layout->addWidget(password);

    auto *mail = new QGroupBox(QCoreApplication::translate("preferences", "Email Servers"), this);
    auto *mailGrid = new QGridLayout(mail);
    m_incoming = Edit(mail, Id::Program::IncomingServer);
    m_incomingPort = PortEdit(mail, Id::Program::IncomingPort);
    m_incomingSsl =
        widgets::IdCheck(Id::Program::IncomingSsl, QCoreApplication::translate("preferences", "Use SSL"), mail);
    m_outgoing = Edit(mail, Id::Program::OutgoingServer);
    m_outgoingPort = PortEdit(mail, Id::Program::OutgoingPort);
    m_outgoingSsl =
        widgets::IdCheck(Id::Program::OutgoingSsl, QCoreApplication::translate("preferences", "Use SSL"), mail);
    m_userId = Edit(mail, Id::Program::MailUserId);
    m_mailPassword = Edit(mail, Id::Program::MailPassword, true);
    mailGrid->addWidget(new QLabel(QCoreApplication::translate("preferences", "Incoming"), mail), 0, 0);
    mailGrid->addWidget(m_incoming, 0, 1);
    mailGrid->addWidget(new QLabel(QCoreApplication::translate("preferences", "Port"), mail), 0, 2);
    mailGrid->addWidget(m_incomingPort, 0, 3);
    mailGrid->addWidget(m_incomingSsl, 0, 4);
    mailGrid->addWidget(new QLabel(QCoreApplication::translate("preferences", "Outgoing"), mail), 1, 0);
    mailGrid->addWidget(m_outgoing, 1, 1);
    mailGrid->addWidget(new QLabel(QCoreApplication::translate("preferences", "Port"), mail), 1, 2);
    mailGrid->addWidget(m_outgoingPort, 1, 3);
    mailGrid->addWidget(m_outgoingSsl, 1, 4);
    mailGrid->addWidget(new QLabel(QCoreApplication::translate("preferences", "User Id"), mail), 2, 0);
    mailGrid->addWidget(m_userId, 2, 1);
    mailGrid->addWidget(new QLabel(QCoreApplication::translate("preferences", "Password"), mail), 3, 0);
    mailGrid->addWidget(m_mailPassword, 3, 1);
    // Only the server column stretches; the port columns keep their 70-pixel edits.
    mailGrid->setColumnStretch(1, 1);
    layout->addWidget(mail);
    layout->addStretch(1);

    // Only these two fields are connected. passwordTyped clears the old-password field, so that
    // field must not trigger it. textEdited fires for user edits but not for load's setText.
    for (QLineEdit *edit : {m_newPassword, m_passwordAgain})
        connect(edit, &QLineEdit::textEdited, this, &CProgramPage::passwordTyped);
}

void CProgramPage::load()
{
    m_activation->setHotKeyText(m_pages.activationHotKey);
    m_enableDisable->setHotKeyText(m_pages.enableDisableHotKey);
    m_stop->setHotKeyText(m_pages.stopHotKey);
    m_newPassword->setText(ToQString(m_pages.newPassword));
    m_passwordAgain->setText(ToQString(m_pages.passwordAgain));
    // Each load starts with no old password and no edit recorded, so the old-password field stays
    // disabled until a password keystroke.
    m_pages.oldPassword.clear();
    m_pages.passwordEdited = false;
    m_oldPassword->clear();
    m_oldPassword->setEnabled(false);
    m_oldPasswordLabel->setEnabled(false);
    m_incoming->setText(ToQString(m_pages.emailServer));
    m_incomingPort->setText(ToQString(m_pages.emailPort));
    m_incomingSsl->setChecked(m_pages.emailSsl != 0);
    m_outgoing->setText(ToQString(m_pages.smtpServer));
    m_outgoingPort->setText(ToQString(m_pages.smtpPort));
    m_outgoingSsl->setChecked(m_pages.smtpSsl != 0);
    m_userId->setText(ToQString(m_pages.emailUserId));
    m_mailPassword->setText(ToQString(m_pages.emailPassword));
}

void CProgramPage::store()
{
    m_pages.activationHotKey = m_activation->hotKeyText();
    m_pages.enableDisableHotKey = m_enableDisable->hotKeyText();
    m_pages.stopHotKey = m_stop->hotKeyText();
    m_pages.newPassword = ToStdString(m_newPassword->text());
    m_pages.passwordAgain = ToStdString(m_passwordAgain->text());
    // Stored even while the field is disabled, in which case it is empty.
    m_pages.oldPassword = ToStdString(m_oldPassword->text());
    m_pages.emailServer = ToStdString(m_incoming->text());
    m_pages.emailPort = ToStdString(m_incomingPort->text());
    m_pages.emailSsl = m_incomingSsl->isChecked() ? 1 : 0;
    m_pages.smtpServer = ToStdString(m_outgoing->text());
    m_pages.smtpPort = ToStdString(m_outgoingPort->text());
    m_pages.smtpSsl = m_outgoingSsl->isChecked() ? 1 : 0;
    m_pages.emailUserId = ToStdString(m_userId->text());
    m_pages.emailPassword = ToStdString(m_mailPassword->text());
}

// Called by the sheet after a successful apply, so a later apply checks the old password only if a
// password is typed again.
void CProgramPage::applied()
{
    m_pages.passwordEdited = false;
}

void CProgramPage::passwordTyped()
{
    m_pages.passwordEdited = true;
    // Any old password typed earlier is dropped, so every new edit must be confirmed again;
    // markChanged then enables Apply.
    m_oldPassword->clear();
    m_oldPassword->setEnabled(true);
    m_oldPasswordLabel->setEnabled(true);
    markChanged();
}

} // namespace tavrik::preferences
