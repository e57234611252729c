#include "command_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tavrik::editor::gui {

CommandDialog::CommandDialog(QWidget *parent, DialogServices &services, const char *id, const char *caption)
    : QDialog(parent), m_services(services)
{
    setObjectName(QLatin1String(id));
    setWindowTitle(QLatin1String(caption));
}

void CommandDialog::accept()
{
    CommandText result = check();
    if (!result.accepted()) {
        ShowRefusal(m_services.boxes, *result.refusal, *this);
        return;
    }
    m_text = std::move(result.text);
    QDialog::accept();
}

QDialogButtonBox *CommandDialog::addButtons(QLayout *layout)
{
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CommandDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    return m_buttons;
}

QPushButton *CommandDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

QPushButton *CommandDialog::browseButton(const char *id, QLineEdit *field, const BrowseRequest &request)
{
    auto *button = new QPushButton(QStringLiteral("&Browse"), this);
    button->setObjectName(QLatin1String(id));
    connect(button, &QPushButton::clicked, this, [this, field, request] {
        const QString chosen = m_services.chooseFile(this, request);
        if (!chosen.isEmpty())
            field->setText(chosen);
    });
    return button;
}

QLabel *Label(const QString &text, QWidget *parent, const char *id)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (id != nullptr)
        label->setObjectName(QLatin1String(id));
    return label;
}

QLineEdit *LineEdit(QWidget *parent, const char *id)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(id));
    return edit;
}

} // namespace tavrik::editor::gui
