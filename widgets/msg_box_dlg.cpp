#include "msg_box_dlg.h"

#include <QCheckBox>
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
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    return label;
}

} // namespace

CMsgBoxDlg::CMsgBoxDlg(QWidget *parent, const QString &text, const QString &caption, bool offerDoNotShow)
    : QDialog(parent), m_offerDoNotShow(offerDoNotShow)
{
    setObjectName(QStringLiteral("213"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Tavrik") : caption);
    auto *layout = new QVBoxLayout(this);
    QLabel *message = MessageLabel(this, text, 1105);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    layout->addWidget(message);
    m_doNotShow = new QCheckBox(QStringLiteral("&Do not show me this message again."), this);
    m_doNotShow->setObjectName(QStringLiteral("1104"));
    m_doNotShow->setVisible(offerDoNotShow);
    layout->addWidget(m_doNotShow);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

bool CMsgBoxDlg::doNotShowAgain() const
{
    return m_offerDoNotShow && m_doNotShow->isChecked();
}

CSampleMacroDlg::CSampleMacroDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("290"));
    setWindowTitle(QStringLiteral("Sample Macros?"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MessageLabel(this,
        QStringLiteral("Would you like to run the Sample macro now?  It is a VERY helpful way to learn what macros are "
                       "and what Tavrik does for you."),
        1105));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *yes =
        buttons->addButton(QStringLiteral("&Yes, Show me the sample macros"), QDialogButtonBox::AcceptRole);
    QPushButton *no =
        buttons->addButton(QStringLiteral("&No, let me start using Tavrik now"), QDialogButtonBox::RejectRole);
    yes->setObjectName(QStringLiteral("1"));
    no->setObjectName(QStringLiteral("2"));
    yes->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tavrik::widgets
