// "List programs to launch" (168) and "Select a program to run" (171): the programs,
// documents and addresses a program-list macro opens, in order.
#pragma once

#include "wizard_sheet.h"

#include "macros/macro_record.h"
#include "platform/message_boxes.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tavrik::wizard {

class MacroWizard;

class CProgramDlg final : public QDialog {
public:
    CProgramDlg(QWidget *parent, platform::MessageBoxes &boxes, std::string searchPath, const macros::CCmd &entry);
    [[nodiscard]] macros::CCmd entry() const;
    void accept() override;
    // Leaving the program field: a name found on the search path becomes its full path.
    void locateProgram();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    platform::MessageBoxes &m_boxes;
    std::string m_searchPath;
    QLineEdit *m_program;
    QLineEdit *m_parameters;
    QComboBox *m_show;
};

class CCmdListPage final : public WizardPage {
public:
    explicit CCmdListPage(MacroWizard &wizard);

    [[nodiscard]] const std::vector<macros::CCmd> &entries() const { return m_entries; }
    // Add: an empty list. Edit: copies of the macro's entries.
    void load(std::vector<macros::CCmd> entries);

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;
    Step onBack() override;

    void addEntry();
    void editEntry();
    void deleteEntry();
    void moveUp();
    void moveDown();

private:
    void refill();
    void updateButtons();
    // Runs the program dialog on `entry`; true on OK.
    bool runDialog(macros::CCmd &entry);

    MacroWizard &m_wizard;
    QListWidget *m_list;
    std::vector<macros::CCmd> m_entries;
};

} // namespace tavrik::wizard
