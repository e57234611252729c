/*
 * Builds a one-line text prompt and runs it. The constructor lays out the prompt, the edit and
 * OK/Cancel, and keeps OK enabled only while the edit holds text. AskInputLine runs the dialog
 * with exec and turns the accepted text into a std::string.
 */
#include "input_line_dlg.h"

#include "caption_width.h"
#include "control_ids.h"
#include "widget_ids.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrik::widgets {

CInputLineDlg::CInputLineDlg(QWidget *parent, const QString &caption, const QString &prompt, const QString &initialText)
    : QDialog(parent), m_edit(new QLineEdit(this))
{
    setObjectName(IdName(Id::InputLine::Dialog));
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *label = WithId(new QLabel(prompt, this), Id::InputLine::Prompt);
    label->setWordWrap(true);
    layout->addWidget(label);
    WithId(m_edit, Id::InputLine::Text);
    layout->addWidget(m_edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    FitCaption(*this); // the caption is the caller's, and may be a whole question
    m_edit->setText(initialText);
    // Selecting the whole initial text makes the first keystroke replace it rather than add to it.
    m_edit->selectAll();
    // The lambda below reacts only to later edits, so OK's state for the initial text is set here:
    // an empty initialText starts with OK disabled.
    m_ok->setEnabled(!initialText.isEmpty());
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_ok->setEnabled(!text.isEmpty()); });
    // The width is fixed at 380 pixels and the height comes from the layout's hint, so the wrapped
    // prompt keeps its room.
    resize(380, sizeHint().height());
}

QString CInputLineDlg::text() const
{
    return m_edit->text();
}

std::optional<std::string> AskInputLine(
    QWidget *parent, const QString &caption, const QString &prompt, const QString &initialText)
{
    CInputLineDlg dialog(parent, caption, prompt, initialText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Cancel, Escape and closing the window all give a result other than Accepted, so only OK
    // yields a value; toStdString converts it to UTF-8.
    return dialog.text().toStdString();
}

} // namespace tavrik::widgets
