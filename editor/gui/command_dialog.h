// The frame of every insert-command dialog: OK and Cancel under the standard ids, and an
// OK that closes only when the dialog's checks accept what was entered.
#pragma once

#include "dialog_support.h"

#include <QDialog>

#include <string>

class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace tavrik::editor::gui {

class CommandDialog : public QDialog {
public:
    // The text the editor gets; empty until OK was accepted.
    [[nodiscard]] const std::string &commandText() const { return m_text; }

    void accept() override;

protected:
    CommandDialog(QWidget *parent, DialogServices &services, int id, const char *caption);

    // The dialog's checks over its controls.
    virtual CommandText check() = 0;

    // OK and Cancel, added at the end of `layout`.
    QDialogButtonBox *addButtons(QLayout *layout);
    QPushButton *okButton() const;
    // A "&Browse" button (id `id`) that writes the chosen path into `field`.
    QPushButton *browseButton(int id, QLineEdit *field, const BrowseRequest &request);

    DialogServices &m_services;

private:
    std::string m_text;
    QDialogButtonBox *m_buttons = nullptr;
};

// A label that wraps its text.
QLabel *Label(const QString &text, QWidget *parent);

} // namespace tavrik::editor::gui
