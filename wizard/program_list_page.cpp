/*
 * Provides a dialog for editing one program entry and a wizard page that keeps an ordered list of
 * such entries. The page owns m_entries, and the list widget only mirrors each entry's program
 * text. refill rebuilds the widget, while add, edit, delete and the moves each change the vector
 * and the widget at the same row, so row i shows m_entries[i]. Add and Edit run the dialog on a
 * copy and store it only on OK, and Delete asks first. Next is offered only while the list holds
 * at least one entry.
 */
#include "program_list_page.h"

#include "macro_wizard.h"
#include "wizard_ids.h"

#include "playback/launching.h"
#include "widgets/control_ids.h"

#include "platform/translation.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrik::wizard {

CProgramDlg::CProgramDlg(
    QWidget *parent, platform::MessageBoxes &boxes, std::string searchPath, const macros::CCmd &entry)
    : QDialog(parent), m_boxes(boxes), m_searchPath(std::move(searchPath)),
      m_program(widgets::WithId(new QLineEdit(this), Id::ProgramEntry::Program)),
      m_parameters(widgets::WithId(new QLineEdit(this), Id::ProgramEntry::Parameters)),
      m_show(widgets::WithId(new QComboBox(this), Id::ProgramEntry::Show))
{
    setObjectName(widgets::IdName(Id::ProgramEntry::Dialog));
    setWindowTitle(QCoreApplication::translate("wizard", "Select a program to run"));
    // The grid puts the program field and Browse in row 0, the parameters across columns 1 and 2
    // in row 1, the show combo in row 2, and OK and Cancel across all three columns in row 3.
    auto *layout = new QGridLayout(this);
    m_show->addItems(
        {QCoreApplication::translate("wizard", "Show Normal"), QCoreApplication::translate("wizard", "Show Minimized"),
            QCoreApplication::translate("wizard", "Show Maximized")});
    auto *browse = widgets::IdButton(Id::ProgramEntry::Browse, QCoreApplication::translate("wizard", "&Browse"), this);
    layout->addWidget(new QLabel(QCoreApplication::translate("wizard", "Program"), this), 0, 0);
    layout->addWidget(m_program, 0, 1);
    layout->addWidget(browse, 0, 2);
    layout->addWidget(new QLabel(QCoreApplication::translate("wizard", "Parameters"), this), 1, 0);
    layout->addWidget(m_parameters, 1, 1, 1, 2);
    layout->addWidget(m_show, 2, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through CProgramDlg::accept so the empty-program check runs first; Cancel goes
    // straight to QDialog::reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &CProgramDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 3, 0, 1, 3);
    m_program->setText(QString::fromStdString(entry.program));
    m_parameters->setText(QString::fromStdString(entry.parameters));
    // show is stored 1-based in combo order, and any value outside 1..3 falls back to the first
    // item; for example, show 3 selects index 2 (Show Maximized), while show 0 or 7 selects Show
    // Normal.
    m_show->setCurrentIndex(entry.show >= 1 && entry.show <= 3 ? entry.show - 1 : 0);
    // The filter lets eventFilter see focus leaving the program field, which is when locateProgram
    // runs.
    m_program->installEventFilter(this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getOpenFileName(this, QCoreApplication::translate("wizard", "Browse"), QString(),
                QCoreApplication::translate("wizard", "Programs (*.exe *.bat *.com *.sh *.desktop);;All files (*)"),
                nullptr, QFileDialog::DontUseNativeDialog);
        // A cancelled file dialog returns an empty string, which leaves the typed program
        // unchanged.
        if (!chosen.isEmpty())
            m_program->setText(chosen);
    });
    // The width is fixed at 460, and the height comes from the layout's size hint.
    resize(460, sizeHint().height());
}

bool CProgramDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Only FocusOut on the program field is acted on; the base result is returned, so the event is
    // not consumed.
    if (watched == m_program && event->type() == QEvent::FocusOut)
        locateProgram();
    return QDialog::eventFilter(watched, event);
}

// Empty text skips the lookup. The field is replaced only when LocateProgramFile finds a path that
// is not a directory; otherwise the text stays as typed.
void CProgramDlg::locateProgram()
{
    const std::string typed = m_program->text().toStdString();
    if (typed.empty())
        return;
    const std::optional<std::string> found = playback::LocateProgramFile(typed, m_searchPath);
    if (found && !QFileInfo(QString::fromStdString(*found)).isDir())
        m_program->setText(QString::fromStdString(*found));
}

macros::CCmd CProgramDlg::entry() const
{
    // The combo index 0..2 maps back to show 1..3, the inverse of the mapping in the constructor.
    return {m_program->text().toStdString(), m_parameters->text().toStdString(), m_show->currentIndex() + 1};
}

void CProgramDlg::accept()
{
    // Text that is only whitespace counts as empty. The error box shows, and because
    // QDialog::accept is never reached, the dialog stays open.
    if (m_program->text().trimmed().isEmpty()) {
        platform::ShowErrorBox(m_boxes,
            platform::Translate("wizard", "Please enter a program in the command line field (or click browse)."));
        return;
    }
    QDialog::accept();
}

CCmdListPage::CCmdListPage(MacroWizard &wizard)
    : WizardPage(Id::ProgramList::Dialog, QCoreApplication::translate("wizard", "List programs to launch")),
      m_wizard(wizard), m_list(widgets::WithId(new QListWidget(this), Id::ProgramList::Programs))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("wizard", "Commands to run (They will be run in the order they are listed)"),
        this));
    auto *row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    // Each row gives a control id, a label marked with QT_TRANSLATE_NOOP so it can be extracted
    // for translation, and the member handler its button calls; the loop translates the label in
    // the "wizard" context when the button is created.
    const struct {
        int id;
        const char *text;
        void (CCmdListPage::*handler)();
    } commands[] = {
        {Id::ProgramList::Add, QT_TRANSLATE_NOOP("wizard", "&Add"), &CCmdListPage::addEntry},
        {Id::ProgramList::Edit, QT_TRANSLATE_NOOP("wizard", "&Edit"), &CCmdListPage::editEntry},
        {Id::ProgramList::Delete, QT_TRANSLATE_NOOP("wizard", "&Delete"), &CCmdListPage::deleteEntry},
        {Id::ProgramList::MoveUp, QT_TRANSLATE_NOOP("wizard", "Move &Up"), &CCmdListPage::moveUp},
        {Id::ProgramList::MoveDown, QT_TRANSLATE_NOOP("wizard", "Move D&own"), &CCmdListPage::moveDown},
    };
    for (const auto &command : commands) {
        QPushButton *button = widgets::IdButton(command.id, QCoreApplication::translate("wizard", command.text), this);
        connect(button, &QPushButton::clicked, this, command.handler);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row);
    // Double-clicking an item edits the current row, just as the Edit button does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CCmdListPage::editEntry);
}

void CCmdListPage::load(std::vector<macros::CCmd> entries)
{
    // Only the vector is stored here; the list widget is rebuilt by refill when the page
    // initialises or becomes active.
    m_entries = std::move(entries);
}

void CCmdListPage::refill()
{
    m_list->clear();
    for (const macros::CCmd &entry : m_entries)
        m_list->addItem(QString::fromStdString(entry.program));
}

void CCmdListPage::onInitPage()
{
    refill();
}

void CCmdListPage::onSetActive()
{
    refill();
    updateButtons();
}

void CCmdListPage::updateButtons()
{
    // There may be no sheet yet; with an empty list only Back is offered, so the page cannot move
    // on without a program.
    if (sheet() != nullptr)
        sheet()->postWizardButtons(m_entries.empty() ? WizardButton::Back : WizardButton::Back | WizardButton::Next);
}

Step CCmdListPage::onNext()
{
    return Step::goTo(m_wizard.page(PageKind::Description));
}

Step CCmdListPage::onBack()
{
    // Back skips straight to the trigger page of the macro instead of the previous page in order.
    return Step::goTo(m_wizard.triggerPageOfMacro());
}

bool CCmdListPage::runDialog(macros::CCmd &entry)
{
    CProgramDlg dialog(this, m_wizard.services().boxes, m_wizard.services().searchPath, entry);
    // On Cancel, entry keeps its old contents and the caller stores nothing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    entry = dialog.entry();
    return true;
}

void CCmdListPage::addEntry()
{
    // A default-constructed CCmd, so the dialog opens with its fallbacks, including Show Normal
    // for any show value outside 1..3.
    macros::CCmd entry;
    if (!runDialog(entry))
        return;
    m_entries.push_back(entry);
    m_list->addItem(QString::fromStdString(entry.program));
    updateButtons();
}

void CCmdListPage::editEntry()
{
    const int row = m_list->currentRow();
    // The list can report a current row with nothing selected, so both checks are needed before
    // the row is edited.
    if (row < 0 || m_list->selectedItems().isEmpty())
        return;
    // The dialog works on a copy, so Cancel leaves the stored entry untouched.
    macros::CCmd entry = m_entries[static_cast<size_t>(row)];
    if (!runDialog(entry))
        return;
    m_entries[static_cast<size_t>(row)] = entry;
    m_list->item(row)->setText(QString::fromStdString(entry.program));
    updateButtons();
}

void CCmdListPage::deleteEntry()
{
    platform::MessageBoxes &boxes = m_wizard.services().boxes;
    const int row = m_list->currentRow();
    // Unlike Edit, a Delete with nothing selected tells the user instead of doing nothing
    // silently.
    if (row < 0 || m_list->selectedItems().isEmpty()) {
        boxes.show(platform::Translate("wizard", "Error"),
            platform::Translate("wizard", "Please select a program to delete"), platform::MessageIcon::None,
            platform::MessageButtons::Ok);
        return;
    }
    const std::string question =
        platform::FillIn(platform::Translate("wizard", "Are you sure you want to delete '%1'?"),
            {m_list->item(row)->text().toStdString()});
    if (boxes.show(platform::Translate("wizard", "Question"), question, platform::MessageIcon::Question,
            platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    // The entry and its item are removed at the same row, keeping the two aligned; takeItem hands
    // the item back to the caller, and delete frees it.
    m_entries.erase(m_entries.begin() + row);
    delete m_list->takeItem(row);
    updateButtons();
}

void CCmdListPage::moveUp()
{
    const int row = m_list->currentRow();
    // Row 0 has nothing above it, and a list of fewer than two entries has nothing to swap with.
    if (m_entries.size() < 2 || row <= 0 || m_list->selectedItems().isEmpty())
        return;
    std::swap(m_entries[static_cast<size_t>(row)], m_entries[static_cast<size_t>(row - 1)]);
    // refill clears the widget and with it the current row, so the moved entry is made current
    // again at row - 1, and repeated Move Up clicks keep moving the same entry.
    refill();
    m_list->setCurrentRow(row - 1);
}

void CCmdListPage::moveDown()
{
    const int row = m_list->currentRow();
    // For example, with 3 entries and row 2 current, row + 1 is 3, which is at least the size of
    // 3, so the last entry does not move.
    if (m_entries.size() < 2 || row < 0 || row + 1 >= static_cast<int>(m_entries.size()) ||
        m_list->selectedItems().isEmpty())
        return;
    std::swap(m_entries[static_cast<size_t>(row)], m_entries[static_cast<size_t>(row) + 1]);
    refill();
    m_list->setCurrentRow(row + 1);
}

} // namespace tavrik::wizard
