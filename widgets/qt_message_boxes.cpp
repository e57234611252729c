/*
 * Adapts the platform message-box interfaces to Qt. The general show maps the icon and button set
 * to a QMessageBox, runs it modally and maps the clicked button back to a MessageAnswer. The
 * do-not-show-again overload runs CMsgBoxDlg and passes its check box state out through the
 * reference.
 */
#include "qt_message_boxes.h"

#include "msg_box_dlg.h"

#include "platform/qt_text.h"

#include <QMessageBox>

namespace tavrik::widgets {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ToQString;

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    // None, and any value outside the enum, falls through to NoIcon after the switch.
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Ok and any other button come back as Ok.
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer QtMessageBoxes::show(
    std::string_view caption, std::string_view text, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(ToQtIcon(icon), ToQString(caption), ToQString(text), ToQtButtons(buttons), m_owner);
    // exec returns the standard button that was clicked.
    const int answer = box.exec();
    // Closing the box with Escape or its close button answers Cancel, or No without one.
    if (answer == QMessageBox::Escape || answer == 0)
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    return FromQt(answer);
}

bool QtMessageBoxes::show(std::string_view caption, std::string_view text, bool &doNotShowAgain)
{
    CMsgBoxDlg dialog(m_owner, ToQString(text), ToQString(caption));
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Set whatever the answer, so the caller gets the box's state even when the dialog was closed
    // without OK.
    doNotShowAgain = dialog.doNotShowAgain();
    return ok;
}

} // namespace tavrik::widgets
