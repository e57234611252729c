/*
 * Gives each insert-command dialog its object name, translated title and OK/Cancel buttons. OK
 * runs the subclass's `check`, then either shows the refusal and stays open or stores the text and
 * closes. This file also provides "&Browse" buttons through `DialogServices::chooseFile` and the
 * wrapping `Label` helper.
 */
#include "command_dialog.h"

#include "widgets/caption_width.h"
#include "widgets/control_ids.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tavrik::editor::gui {

CommandDialog::CommandDialog(QWidget *parent, DialogServices &services, int id, const char *caption)
    : QDialog(parent), m_services(services)
{
    setObjectName(widgets::IdName(id));
    // `caption` is the untranslated source text and is translated here in the "editor" context,
    // which is why subclasses pass `QT_TRANSLATE_NOOP` strings.
    setWindowTitle(QCoreApplication::translate("editor", caption));
}

void CommandDialog::accept()
{
    // A refusal keeps the dialog open and puts the focus on the field it names.
    CommandText result = check();
    if (!result.accepted()) {
        ShowRefusal(m_services.boxes, *result.refusal, *this);
        return;
    }
    // The text is stored only on acceptance, so `commandText` stays empty after Cancel.
    m_text = std::move(result.text);
    QDialog::accept();
}

QDialogButtonBox *CommandDialog::addButtons(QLayout *layout)
{
    // `okButton` reads `m_buttons`, which is null until this runs.
    m_buttons = widgets::WithStandardIds(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CommandDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    // Some captions ("Copy, Rename, or Delete a File") are wider than the fields below them.
    widgets::FitCaption(*this);
    return m_buttons;
}

QPushButton *CommandDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

QPushButton *CommandDialog::browseButton(int id, QLineEdit *field, const BrowseRequest &request)
{
    auto *button = widgets::WithId(new QPushButton(QCoreApplication::translate("editor", "&Browse"), this), id);
    // The chosen path is written into the field; an empty result, which means cancel, leaves the
    // field as it was.
    connect(button, &QPushButton::clicked, this, [this, field, request] {
        const QString chosen = m_services.chooseFile(this, request);
        if (!chosen.isEmpty())
            field->setText(chosen);
    });
    return button;
}

QLabel *Label(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace tavrik::editor::gui
