// The input-line dialog (155): one line of text under a prompt, with a caption the caller
// chooses; OK only while the line holds something.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrik::widgets {

class CInputLineDlg final : public QDialog {
public:
    CInputLineDlg(QWidget *parent, const QString &caption, const QString &prompt, const QString &initialText);
    [[nodiscard]] QString text() const;

private:
    QLineEdit *m_edit;
    QPushButton *m_ok;
};

// Runs the dialog; the text on OK, nothing on Cancel.
std::optional<std::string> AskInputLine(
    QWidget *parent, const QString &caption, const QString &prompt, const QString &initialText);

} // namespace tavrik::widgets
