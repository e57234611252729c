/*
 * Two small dialogs. CMsgBoxDlg shows a bold plain-text message, an optional "do not show again"
 * check box and a lone OK; doNotShowAgain reports the box only when it was offered.
 * CSampleMacroDlg asks a yes/no question whose custom-labelled buttons accept and reject. Both
 * build their messages with MessageLabel.
 */
#include "msg_box_dlg.h"

#include "control_ids.h"
#include "widget_ids.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tavrik::widgets {

namespace {

QLabel *MessageLabel(QWidget *parent, const QString &text, int id)
{
    auto *label = WithId(new QLabel(text, parent), id);
    // Plain-text format shows markup-like characters in the message as typed instead of rendering
    // them as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The 360-pixel minimum keeps a long, wrapped message from squeezing into a narrow column.
    label->setMinimumWidth(360);
    return label;
}

} // namespace

CMsgBoxDlg::CMsgBoxDlg(QWidget *parent, const QString &text, const QString &caption, bool offerDoNotShow)
    : QDialog(parent), m_offerDoNotShow(offerDoNotShow)
{
    setObjectName(IdName(Id::MsgBox::Dialog));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Tavrik") : caption);
    auto *layout = new QVBoxLayout(this);
    QLabel *message = MessageLabel(this, text, Id::MsgBox::Message);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    layout->addWidget(message);
    m_doNotShow = IdCheck(
        Id::MsgBox::DoNotShow, QCoreApplication::translate("widgets", "&Do not show me this message again."), this);
    // The check box is always created and only hidden, so m_doNotShow is never null.
    m_doNotShow->setVisible(offerDoNotShow);
    layout->addWidget(m_doNotShow);
    // Only accepted is connected; Escape or the close button still reject through QDialog itself.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

bool CMsgBoxDlg::doNotShowAgain() const
{
    // Gating on m_offerDoNotShow makes the answer false whenever the box was not offered, even if
    // it was checked while hidden.
    return m_offerDoNotShow && m_doNotShow->isChecked();
}

CSampleMacroDlg::CSampleMacroDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(IdName(Id::SampleMacros::Dialog));
    setWindowTitle(QCoreApplication::translate("widgets", "Sample Macros?"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MessageLabel(this,
        QCoreApplication::translate("widgets",
            "Would you like to run the Sample macro now?  It is a VERY helpful way to learn what macros are "
            "and what Tavrik does for you."),
        Id::SampleMacros::Message));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *yes = buttons->addButton(
        QCoreApplication::translate("widgets", "&Yes, Show me the sample macros"), QDialogButtonBox::AcceptRole);
    QPushButton *no = buttons->addButton(
        QCoreApplication::translate("widgets", "&No, let me start using Tavrik now"), QDialogButtonBox::RejectRole);
    // These ids let the buttons be found as Id::Ok and Id::Cancel; their roles make Yes accept and
    // No reject.
    WithId(yes, Id::Ok);
    WithId(no, Id::Cancel);
    yes->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tavrik::widgets
