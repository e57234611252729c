// The "Checking Email..." window: checks the incoming server right after it opens, lists
// the waiting messages, and starts the user's mail program on request. The check runs on
// a thread of its own, so the window (and the rest of the program) stays responsive
// however the server behaves.
#pragma once

#include "background_task.h"
#include "mail/email_check.h"
#include "mail/mail_program.h"
#include "platform/message_boxes.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavrik::mail {

class CEmailListDlg final : public QDialog {
    Q_OBJECT

public:
    // `desktop` says which mail program "Do Your Email" starts.
    CEmailListDlg(MailSettings settings, platform::MessageBoxes &messageBoxes, XdgFolders desktop,
        QWidget *parent = nullptr, ConnectionOptions options = {});
    ~CEmailListDlg() override;

    [[nodiscard]] bool checking() const { return m_checking; }
    // Told the count line of each check that finds mail ("You have 3 messages"), for the
    // user who does not look at this window.
    void setMailFound(std::function<void(const std::string &)> found) { m_mailFound = std::move(found); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void checkEmail();
    void checkFinished(const CheckResult &result);
    void checkEmailAgain();
    void doYourEmail();
    void showMessageCount(long count);
    void addRow(const EMAILHEADER_STRUCT &header);

    std::function<void(const std::string &)> m_mailFound;
    MailSettings m_settings;
    platform::MessageBoxes &m_messageBoxes;
    ConnectionOptions m_options;
    XdgFolders m_desktop;
    QTreeWidget *m_list;
    QLabel *m_countText;
    QPushButton *m_checkAgainButton;
    QTimer m_checkTimer;
    BackgroundTask m_check{this};
    bool m_checking = false;
    bool m_shown = false;
};

} // namespace tavrik::mail
