/*
 * Builds the wizard page where the user puts a menu macro together: the left tree lists every
 * macro in the shared list, and the right tree shows the menu's lines under a header that holds
 * the menu's title. Add, Remove, Title and Clear edit the page's MenuMacro (m_menu) and make the
 * same change in the right tree, so row i of that tree names m_menu.lines[i]. Each time the page
 * becomes active, both trees are rebuilt from the list and m_menu, and updateControls then enables
 * the buttons and the wizard's Next according to whether any line exists. Text entry and the test
 * pop-up go through function members that can be replaced.
 */
#include "menu_page.h"

#include "macro_wizard.h"
#include "wizard_ids.h"

#include "model/list_commands.h"
#include "platform/qt_text.h"
#include "platform/translation.h"
#include "widgets/control_ids.h"
#include "widgets/input_line_dlg.h"
#include "widgets/menu_macro_popup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrik::wizard {

namespace {

constexpr const char *kDefaultTitle = "Tavrik";

// Makes a flat tree that selects one whole row at a time, named by the given control id; both
// lists use it. The last column does not stretch, so fitColumns alone sets the widths.
QTreeWidget *ReportList(int id, QWidget *parent)
{
    auto *tree = widgets::WithId(new QTreeWidget(parent), id);
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setAllColumnsShowFocus(true);
    tree->header()->setStretchLastSection(false);
    return tree;
}

} // namespace

// Lays out an intro label, then a row holding the macro list (stretch 3), an Add/Remove column and
// the menu list (stretch 2), then a bottom row of buttons. Add and Title are not kept as members;
// they are only connected to their slots.
CCreateMenuPage::CCreateMenuPage(MacroWizard &wizard)
    : WizardPage(Id::Menu::Dialog, QCoreApplication::translate("wizard", "Create a menu")), m_wizard(wizard),
      m_macros(ReportList(Id::Menu::Macros, this)), m_lines(ReportList(Id::Menu::MenuLines, this)),
      m_remove(widgets::IdButton(Id::Menu::Remove, QCoreApplication::translate("wizard", "Remove"), this)),
      m_clear(widgets::IdButton(Id::Menu::Clear, QCoreApplication::translate("wizard", "&Clear"), this)),
      m_test(widgets::IdButton(Id::Menu::Test, QCoreApplication::translate("wizard", "&Test the Menu"), this)),
      m_askLine(widgets::AskInputLine), m_showMenu([](QWidget *parent, const macros::MenuMacro &menu) {
          // The default pop-up opens at the centre of the primary screen, for example (960, 540)
          // on a 1920 by 1080 screen, and whatever the user picks is dropped.
          const QRect screen = QGuiApplication::primaryScreen()->geometry();
          (void)widgets::ShowMenuMacroPopup(parent, menu, QPoint(screen.width() / 2, screen.height() / 2));
      })
{
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        QCoreApplication::translate("wizard",
            "Pick the macros you want listed in your menu.  Just click the arrows to move them back and forth. "),
        this);
    intro->setObjectName(widgets::IdName(Id::Menu::Intro));
    intro->setWordWrap(true);
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);
    layout->addWidget(intro);
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QCoreApplication::translate("wizard", "Your macros"), this));
    QStringList headings;
    // The macro list gets one heading per model column, so its columns line up with what fill
    // writes through ColumnText.
    for (size_t column = 0; column < model::kColumnCount; ++column)
        headings << platform::ToQString(model::ColumnHeading(column));
    m_macros->setHeaderLabels(headings);
    left->addWidget(m_macros);
    row->addLayout(left, 3);
    auto *middle = new QVBoxLayout;
    middle->addStretch(1);
    QPushButton *add = widgets::IdButton(Id::Menu::Add, QCoreApplication::translate("wizard", "Add"), this);
    middle->addWidget(add);
    middle->addWidget(m_remove);
    middle->addStretch(1);
    row->addLayout(middle);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QCoreApplication::translate("wizard", "Your menu"), this));
    // The single column's header is set to the menu title later, in fill, editTitle and clearMenu.
    m_lines->setColumnCount(1);
    right->addWidget(m_lines);
    row->addLayout(right, 2);
    layout->addLayout(row, 1);
    auto *buttons = new QHBoxLayout;
    QPushButton *title = widgets::IdButton(Id::Menu::Title, QCoreApplication::translate("wizard", "Title"), this);
    buttons->addWidget(title);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_test);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // From the macros to Add and on, as the user reads the page.
    QWidget::setTabOrder(m_macros, add);
    QWidget::setTabOrder(add, m_remove);
    QWidget::setTabOrder(m_remove, m_lines);
    QWidget::setTabOrder(m_lines, title);
    QWidget::setTabOrder(title, m_clear);
    QWidget::setTabOrder(m_clear, m_test);
    connect(add, &QPushButton::clicked, this, &CCreateMenuPage::addLine);
    connect(m_remove, &QPushButton::clicked, this, &CCreateMenuPage::removeLine);
    connect(title, &QPushButton::clicked, this, &CCreateMenuPage::editTitle);
    connect(m_clear, &QPushButton::clicked, this, &CCreateMenuPage::clearMenu);
    connect(m_test, &QPushButton::clicked, this, &CCreateMenuPage::testMenu);
}

// Each column's width is the widest of its header text (measured in the header's font) and every
// row's text (measured in the tree's font), plus the width of one 'M' as padding. widths keeps the
// largest width seen for each column across calls.
void CCreateMenuPage::fitColumns(QTreeWidget *tree, std::vector<int> &widths)
{
    const int columns = tree->columnCount();
    // Resizing only adds zero entries for new columns, so widths kept from earlier calls survive.
    widths.resize(static_cast<size_t>(columns), 0);
    const QFontMetrics metrics = tree->fontMetrics();
    const int em = metrics.horizontalAdvance(QLatin1Char('M'));
    for (int column = 0; column < columns; ++column) {
        int width = tree->header()->fontMetrics().horizontalAdvance(tree->headerItem()->text(column)) + em;
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(tree->topLevelItem(row)->text(column)) + em);
        // Columns grow to fit and never shrink.
        int &kept = widths[static_cast<size_t>(column)];
        // For example, if a column was kept at 140 pixels and its widest text now needs 90, it
        // stays at 140; if the text needs 160, both the kept value and the column become 160.
        kept = std::max(kept, width);
        tree->setColumnWidth(column, kept);
    }
}

// Rebuilds both trees from scratch. Macro rows follow the order of the shared list, which lets
// addLine map a selected row straight back to list.row(row). Macro text is produced according to
// viewingSecureMacros.
void CCreateMenuPage::fill()
{
    m_macros->clear();
    const macros::MacroList &list = m_wizard.services().list;
    const bool viewSecure = m_wizard.services().viewingSecureMacros();
    for (size_t row = 0; row < list.size(); ++row) {
        auto *item = new QTreeWidgetItem(m_macros);
        for (size_t column = 0; column < model::kColumnCount; ++column)
            item->setText(
                static_cast<int>(column), QString::fromStdString(model::ColumnText(list.row(row), column, viewSecure)));
    }
    m_lines->clear();
    for (const macros::MENU_DATA_STRUCT &line : m_menu.lines)
        new QTreeWidgetItem(m_lines, {QString::fromStdString(line.name)});
    // An empty title falls back to the default before it is shown, and the fallback is written
    // into m_menu itself, not only into the header.
    if (m_menu.title.empty())
        m_menu.title = kDefaultTitle;
    m_lines->setHeaderLabels({QString::fromStdString(m_menu.title)});
    fitColumns(m_macros, m_macroWidths);
    fitColumns(m_lines, m_lineWidths);
}

void CCreateMenuPage::onInitPage()
{
    fill();
}

void CCreateMenuPage::onSetActive()
{
    // Refilling on every activation makes the trees show the current list and whatever load or
    // clearLines put into m_menu.
    fill();
    updateControls();
    m_macros->setFocus();
}

void CCreateMenuPage::updateControls()
{
    const bool lines = !m_menu.lines.empty();
    m_remove->setEnabled(lines);
    m_clear->setEnabled(lines);
    m_test->setEnabled(lines);
    // sheet() can be null, so the buttons are only posted when a sheet exists. Next is offered
    // only while the menu has at least one line.
    if (sheet() != nullptr)
        sheet()->postWizardButtons(lines ? WizardButton::Back | WizardButton::Next : WizardButton::Back);
}

Step CCreateMenuPage::onNext()
{
    return Step::goTo(m_wizard.page(PageKind::Description));
}

Step CCreateMenuPage::onBack()
{
    return Step::goTo(m_wizard.triggerPageOfMacro());
}

void CCreateMenuPage::addLine()
{
    // A row is used only if there is also a selection, not just a current item. The size check
    // keeps the index inside the shared list.
    const int row = m_macros->indexOfTopLevelItem(m_macros->currentItem());
    if (row < 0 || m_macros->selectedItems().isEmpty() || static_cast<size_t>(row) >= m_wizard.services().list.size())
        return;
    const macros::MacroRow &macro = m_wizard.services().list.row(static_cast<size_t>(row));
    // The name prompt is prefilled with the macro's description; Cancel adds nothing.
    const std::optional<std::string> name = m_askLine(this, QCoreApplication::translate("wizard", "Macro Name"),
        QCoreApplication::translate("wizard", "What would you like to call this macro?"),
        QString::fromStdString(macro.description));
    if (!name)
        return;
    // The new line holds the chosen name, the record's trigger and the description. It is appended
    // to both m_menu and the tree, so their rows keep matching.
    m_menu.lines.push_back({*name, macro.record->trigger, macro.description});
    new QTreeWidgetItem(m_lines, {QString::fromStdString(*name)});
    fitColumns(m_lines, m_lineWidths);
    updateControls();
}

void CCreateMenuPage::removeLine()
{
    const int row = m_lines->indexOfTopLevelItem(m_lines->currentItem());
    // With no selection the user gets an error box, and nothing is removed.
    if (row < 0 || m_lines->selectedItems().isEmpty()) {
        m_wizard.services().boxes.show(platform::Translate("wizard", "Error"),
            platform::Translate("wizard", "Please select a macro in your menu to delete."), platform::MessageIcon::None,
            platform::MessageButtons::Ok);
        return;
    }
    // Erasing by the tree's row index depends on tree row i matching m_menu.lines[i].
    m_menu.lines.erase(m_menu.lines.begin() + row);
    // takeTopLevelItem detaches the item from the tree, and the page then deletes it.
    delete m_lines->takeTopLevelItem(row);
    updateControls();
}

void CCreateMenuPage::editTitle()
{
    const std::optional<std::string> title = m_askLine(this, QCoreApplication::translate("wizard", "Menu Title"),
        QCoreApplication::translate("wizard", "What would you like the title on your menu to be?"),
        QString::fromStdString(m_menu.title));
    // Cancel keeps the old title. An accepted empty title is stored as it is and is only replaced
    // by the default on the next fill.
    if (!title)
        return;
    m_menu.title = *title;
    m_lines->setHeaderLabels({QString::fromStdString(m_menu.title)});
    fitColumns(m_lines, m_lineWidths);
}

void CCreateMenuPage::clearMenu()
{
    m_menu.lines.clear();
    m_lines->clear();
    // Unlike clearLines, this also resets the title to the default.
    m_menu.title = kDefaultTitle;
    m_lines->setHeaderLabels({QString::fromStdString(m_menu.title)});
    updateControls();
}

void CCreateMenuPage::testMenu()
{
    // Checks for lines again even though Test is disabled while the menu is empty.
    if (!m_menu.lines.empty())
        m_showMenu(this, m_menu);
}

} // namespace tavrik::wizard
