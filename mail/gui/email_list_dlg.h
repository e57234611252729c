// The "Checking Email..." window: checks the incoming server right after it opens, lists
// the waiting messages, and starts the user's mail program on request.
#pragma once

#include "mail/email_check.h"
#include "mail/mail_program.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavrik::mail {

class CEmailListDlg final : public QDialog, private EmailListView {
    Q_OBJECT

public:
    CEmailListDlg(MailSettings settings, platform::MessageBoxes &messageBoxes, QWidget *parent = nullptr,
        ConnectionOptions options = {}, XdgFolders desktop = XdgFoldersFromEnvironment());

protected:
    void showEvent(QShowEvent *event) override;

private:
    void checkEmail();
    void checkEmailAgain();
    void doYourEmail();
    void showMessageCount(long count) override;
    bool addRow(const EMAILHEADER_STRUCT &header) override;

    MailSettings m_settings;
    platform::MessageBoxes &m_messageBoxes;
    ConnectionOptions m_options;
    XdgFolders m_desktop;
    QTreeWidget *m_list;
    QLabel *m_countText;
    QPushButton *m_checkAgainButton;
    QTimer m_checkTimer;
    bool m_checking = false;
    bool m_shown = false;
};

} // namespace tavrik::mail
