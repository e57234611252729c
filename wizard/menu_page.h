// "Create a menu" (240): the lines of a menu macro, picked from the macro list, and the
// menu's title.
#pragma once

#include "wizard_sheet.h"

#include "macros/macro_record.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class QPushButton;
class QTreeWidget;

namespace tavrik::wizard {

class MacroWizard;

class CCreateMenuPage final : public WizardPage {
public:
    // Asks for a line of text (caption, prompt, initial text); nothing on Cancel.
    using AskLine = std::function<std::optional<std::string>(
        QWidget *parent, const QString &caption, const QString &prompt, const QString &initialText)>;
    // Shows the menu's pop-up for a try; the choice is thrown away.
    using ShowMenu = std::function<void(QWidget *parent, const macros::MenuMacro &menu)>;

    explicit CCreateMenuPage(MacroWizard &wizard);

    [[nodiscard]] const macros::MenuMacro &menu() const { return m_menu; }
    // Add: no lines; the title stays. Edit: copies of the macro's lines and title.
    void clearLines() { m_menu.lines.clear(); }
    void load(const macros::MenuMacro &menu) { m_menu = menu; }
    void setAskLine(AskLine ask) { m_askLine = std::move(ask); }
    void setShowMenu(ShowMenu show) { m_showMenu = std::move(show); }

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;
    Step onBack() override;

    void addLine();
    void removeLine();
    void editTitle();
    void clearMenu();
    void testMenu();

private:
    void fill();
    void updateControls();
    void fitColumns(QTreeWidget *tree, std::vector<int> &widths);

    MacroWizard &m_wizard;
    macros::MenuMacro m_menu;
    QTreeWidget *m_macros;
    QTreeWidget *m_lines;
    QPushButton *m_remove;
    QPushButton *m_clear;
    QPushButton *m_test;
    std::vector<int> m_macroWidths;
    std::vector<int> m_lineWidths;
    AskLine m_askLine;
    ShowMenu m_showMenu;
};

} // namespace tavrik::wizard
