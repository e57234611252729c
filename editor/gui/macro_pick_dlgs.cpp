/*
 * Builds three insert-command dialogs on CommandDialog: a picker listing macros by trigger and
 * description, a reboot dialog and an email dialog. Each one turns its controls into command text
 * in check(). The reboot dialog opens the picker modally from chooseMacro and keeps the command
 * line built from the picked trigger. The email dialog enables its From, Subject and Body controls
 * only while the send choice is checked.
 */
#include "macro_pick_dlgs.h"

#include "editor/editor_ids.h"
#include "widgets/control_ids.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavrik::editor::gui {

using widgets::IdCheck;
using widgets::IdRadio;
using widgets::WithId;

CPickMacroDlg::CPickMacroDlg(QWidget *parent, DialogServices &services, const std::vector<PickRow> &rows)
    : CommandDialog(parent, services, Id::PickMacro::Dialog, QT_TRANSLATE_NOOP("editor", "Pick a Macro"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        Label(QCoreApplication::translate("editor", "Which macro would you like to call from this macro?"), this));
    m_list = WithId(new QTreeWidget(this), Id::PickMacro::List);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels(
        {QCoreApplication::translate("editor", "Trigger"), QCoreApplication::translate("editor", "Description")});
    // Each column starts at the width of its header plus one "M", then grows to its widest cell
    // plus one "M". Example: with "M" 10 pixels wide, a 60-pixel header starts at 70 and a
    // 120-pixel trigger raises it to 130.
    const QFontMetrics metrics = m_list->fontMetrics();
    const int margin = metrics.horizontalAdvance(QLatin1Char('M'));
    int widths[2] = {metrics.horizontalAdvance(QCoreApplication::translate("editor", "Trigger")) + margin,
        metrics.horizontalAdvance(QCoreApplication::translate("editor", "Description")) + margin};
    for (const PickRow &row : rows) {
        const QStringList texts{ToQString(row.trigger), ToQString(row.description)};
        // An item built with the tree as its parent is added to it and owned by it, so the pointer
        // is not kept.
        new QTreeWidgetItem(m_list, texts);
        for (int column = 0; column < 2; ++column)
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(texts[column]) + margin);
    }
    // Two more "M"s of room go on every column, so the 130 of the example becomes 150.
    for (int column = 0; column < 2; ++column)
        m_list->setColumnWidth(column, widths[column] + 2 * margin);
    // A double-click goes through the same accept override, so it also needs a selected row.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CPickMacroDlg::accept);
    layout->addWidget(m_list);
    addButtons(layout);
}

// The selected row's two columns are stored before the base accept runs, so trigger() and
// description() hold the choice once exec() returns Accepted. With nothing selected the dialog
// stays open.
void CPickMacroDlg::accept()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    m_trigger = ToStdString(selected.constFirst()->text(0));
    m_description = ToStdString(selected.constFirst()->text(1));
    CommandDialog::accept();
}

CommandText CPickMacroDlg::check()
{
    // The trigger and description stay empty unless accept got past its selection check.
    return CallMacroCommand(m_trigger, m_description);
}

CRebootDlg::CRebootDlg(QWidget *parent, DialogServices &services, std::vector<PickRow> rows, std::string macroFile)
    : CommandDialog(parent, services, Id::Reboot::Dialog, QT_TRANSLATE_NOOP("editor", "Reboot")),
      m_rows(std::move(rows)), m_macroFile(std::move(macroFile))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor", "At this point in the macro I want to"), this));
    m_kinds[0] = IdRadio(Id::Reboot::LogOff, QCoreApplication::translate("editor", "&Log Off"), this);
    m_kinds[1] = IdRadio(Id::Reboot::Shutdown, QCoreApplication::translate("editor", "&Shutdown"), this);
    m_kinds[2] = IdRadio(Id::Reboot::Restart, QCoreApplication::translate("editor", "Restart"), this);
    for (QRadioButton *radio : m_kinds) {
        layout->addWidget(radio);
        // No choice is checked at first, so OK, which is disabled after the buttons exist, is
        // enabled by the first click on any of the three.
        connect(radio, &QRadioButton::clicked, this, [this] { okButton()->setEnabled(true); });
    }
    m_runMacro = IdCheck(Id::Reboot::RunMacro,
        QCoreApplication::translate("editor", "When the computer starts again I want to run a macro"), this);
    m_choose = WithId(
        new QPushButton(QCoreApplication::translate("editor", "&Choose a Macro"), this), Id::Reboot::ChooseMacro);
    m_choose->setEnabled(false);
    m_runLabel = WithId(Label(QString(), this), Id::Reboot::RunCommand);
    layout->addWidget(m_runMacro);
    layout->addWidget(m_choose);
    layout->addWidget(m_runLabel);
    addButtons(layout);
    okButton()->setEnabled(false);
    // Unticking the box also clears the chosen command and its label, so a stale command is not
    // passed on.
    connect(m_runMacro, &QCheckBox::toggled, this, [this](bool checked) {
        m_choose->setEnabled(checked);
        if (!checked)
            setRunCommand({});
    });
    connect(m_choose, &QPushButton::clicked, this, &CRebootDlg::chooseMacro);
}

void CRebootDlg::setRunCommand(const std::string &command)
{
    m_runCommand = command;
    m_runLabel->setText(ToQString(command));
}

void CRebootDlg::chooseMacro()
{
    // The picker is modal and lives only during this call. A cancel keeps the command chosen
    // before.
    CPickMacroDlg picker(this, m_services, m_rows);
    if (picker.exec() == QDialog::Accepted)
        setRunCommand(RunMacroCommandLine(picker.trigger(), m_macroFile));
}

CommandText CRebootDlg::check()
{
    // Restart is the fallback when neither of the first two is checked.
    const RebootKind kind = m_kinds[0]->isChecked() ? RebootKind::Logoff
        : m_kinds[1]->isChecked()                   ? RebootKind::Shutdown
                                                    : RebootKind::Restart;
    // The run command is passed as it stands and may be empty when the box is ticked but no macro
    // was chosen.
    return RebootCommand(kind, m_runMacro->isChecked(), m_runCommand);
}

CEmailDlg::CEmailDlg(QWidget *parent, DialogServices &services, std::string emailServer)
    : CommandDialog(parent, services, Id::Email::Dialog, QT_TRANSLATE_NOOP("editor", "Email")),
      m_emailServer(std::move(emailServer))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor", "At this point in the macro I want to"), this));
    m_send = IdRadio(Id::Email::Send, QCoreApplication::translate("editor", "Automatically send an email"), this);
    m_mailProgram =
        IdRadio(Id::Email::MailProgram, QCoreApplication::translate("editor", "Start my email program"), this);
    // This is checked before the toggled signal is connected, so the call at the end of the
    // constructor sets the first enabled state. Send To stays enabled in both modes.
    m_send->setChecked(true);
    layout->addWidget(m_send);
    layout->addWidget(m_mailProgram);
    auto *grid = new QGridLayout;
    m_to = WithId(new QLineEdit(this), Id::Email::To);
    m_from = WithId(new QLineEdit(this), Id::Email::From);
    m_subject = WithId(new QLineEdit(this), Id::Email::Subject);
    m_body = WithId(new QPlainTextEdit(this), Id::Email::Body);
    QLabel *fromLabel = Label(QCoreApplication::translate("editor", "From"), this);
    QLabel *subjectLabel = Label(QCoreApplication::translate("editor", "Subject"), this);
    grid->addWidget(Label(QCoreApplication::translate("editor", "Send To"), this), 0, 0);
    grid->addWidget(m_to, 0, 1);
    grid->addWidget(fromLabel, 1, 0);
    grid->addWidget(m_from, 1, 1);
    grid->addWidget(subjectLabel, 2, 0);
    grid->addWidget(m_subject, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(m_body);
    m_sendOnly = {fromLabel, m_from, subjectLabel, m_subject, m_body};
    addButtons(layout);
    connect(m_send, &QRadioButton::toggled, this, &CEmailDlg::updateEnabled);
    updateEnabled();
}

void CEmailDlg::updateEnabled()
{
    for (QWidget *widget : m_sendOnly)
        widget->setEnabled(m_send->isChecked());
}

CommandText CEmailDlg::check()
{
    // The first field tells whether the mail program is to be started rather than a mail sent.
    CommandText result = EmailCommand({m_mailProgram->isChecked(), ToStdString(m_to->text()),
        ToStdString(m_from->text()), ToStdString(m_subject->text()), ToStdString(m_body->toPlainText())});
    // The notice about a missing mail server is only shown, and only for accepted text. The result
    // is returned either way.
    if (result.accepted() && m_emailServer.empty())
        m_services.boxes.show("Tavrik", platform::Translate("editor", kNoEmailServerNotice.data()),
            platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return result;
}

} // namespace tavrik::editor::gui
