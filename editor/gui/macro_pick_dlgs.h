// The insert-command dialogs that refer to other macros or to mail: Pick a Macro,
// Reboot and Email.
#pragma once

#include "command_dialog.h"

#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;
class QPlainTextEdit;
class QTreeWidget;

namespace tavrik::editor::gui {

// One row of the macro list as the picker shows it.
struct PickRow {
    std::string trigger;
    std::string description;
};

// "Pick a Macro" (217): one of the macros of the list, for Call Macro and Reboot.
class CPickMacroDlg final : public CommandDialog {
public:
    CPickMacroDlg(QWidget *parent, DialogServices &services, const std::vector<PickRow> &rows);
    // OK with no row selected does nothing.
    void accept() override;
    [[nodiscard]] const std::string &trigger() const { return m_trigger; }
    [[nodiscard]] const std::string &description() const { return m_description; }

protected:
    CommandText check() override;

private:
    QTreeWidget *m_list;
    std::string m_trigger;
    std::string m_description;
};

// "Reboot" (219): log off, shut down or restart, and a macro to run after the restart.
class CRebootDlg final : public CommandDialog {
public:
    CRebootDlg(QWidget *parent, DialogServices &services, std::vector<PickRow> rows, std::string macroFile);

protected:
    CommandText check() override;

private:
    void chooseMacro();
    void setRunCommand(const std::string &command);

    std::vector<PickRow> m_rows;
    std::string m_macroFile;
    QRadioButton *m_kinds[3]{};
    QCheckBox *m_runMacro;
    QPushButton *m_choose;
    QLabel *m_runLabel;
    std::string m_runCommand;
};

// "Email" (221): send an email, or start the mail program on an address.
class CEmailDlg final : public CommandDialog {
public:
    CEmailDlg(QWidget *parent, DialogServices &services, std::string emailServer);

protected:
    CommandText check() override;

private:
    void updateEnabled();

    std::string m_emailServer;
    QRadioButton *m_send;
    QRadioButton *m_mailProgram;
    QLineEdit *m_to;
    QLineEdit *m_from;
    QLineEdit *m_subject;
    QPlainTextEdit *m_body;
    std::vector<QWidget *> m_sendOnly;
};

} // namespace tavrik::editor::gui
