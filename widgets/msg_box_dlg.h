// The message box with "&Do not show me this message again." (dialog 213), which
// QtMessageBoxes shows for the do-not-show-again messages, and the "Sample Macros?"
// question (dialog 290).
#pragma once

#include <QDialog>

class QCheckBox;

namespace tavrik::widgets {

class CMsgBoxDlg final : public QDialog {
public:
    // An empty caption means "Tavrik".
    CMsgBoxDlg(QWidget *parent, const QString &text, const QString &caption = {}, bool offerDoNotShow = true);
    [[nodiscard]] bool doNotShowAgain() const;

private:
    bool m_offerDoNotShow;
    QCheckBox *m_doNotShow;
};

// Offered when the program starts on the sample macros: Yes runs the first sample.
class CSampleMacroDlg final : public QDialog {
public:
    explicit CSampleMacroDlg(QWidget *parent);
};

} // namespace tavrik::widgets
