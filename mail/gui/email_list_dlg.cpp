/*
 * Builds the email list window and drives its check. The first showing, or Check Again, starts a
 * single-shot timer. Its timeout runs checkEmail, which hands CheckEmail to the background task,
 * and checkFinished reports the result on the window's thread. The message count arrives before
 * that through a queued call to showMessageCount. m_checking stops checks from overlapping and
 * pairs each wait cursor with its restore.
 */
#include "email_list_dlg.h"

#include "email_list_ids.h"
#include "platform/qt_text.h"
#include "widgets/control_ids.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace tavrik::mail {

using platform::ToQString;

namespace {

// Delay between asking for a check and starting it.
constexpr int kCheckDelayMs = 500;

} // namespace

CEmailListDlg::CEmailListDlg(MailSettings settings, platform::MessageBoxes &messageBoxes, XdgFolders desktop,
    QWidget *parent, ConnectionOptions options)
    : QDialog(parent), m_settings(std::move(settings)), m_messageBoxes(messageBoxes), m_options(std::move(options)),
      m_desktop(std::move(desktop)), m_list(new QTreeWidget(this)), m_countText(new QLabel(this)),
      m_checkAgainButton(new QPushButton(QCoreApplication::translate("mail", "&Check Email Again"), this))
{
    setObjectName(widgets::IdName(Id::EmailList::Dialog));
    setWindowTitle(QCoreApplication::translate("mail", "Checking Email..."));
    widgets::WithId(m_list, Id::EmailList::List);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QCoreApplication::translate("mail", "From"),
        QCoreApplication::translate("mail", "Subject"), QCoreApplication::translate("mail", "Date & Time")});
    m_list->header()->setStretchLastSection(false);
    // Columns start as wide as their header text; addRow widens them to fit contents.
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->setColumnWidth(column, m_list->header()->sectionSizeHint(column));
    widgets::WithId(m_countText, Id::EmailList::Count);

    auto *closeButton =
        widgets::WithId(new QPushButton(QCoreApplication::translate("mail", "&Close"), this), widgets::Id::Ok);
    auto *mailProgramButton = widgets::WithId(
        new QPushButton(QCoreApplication::translate("mail", "Do your Email"), this), Id::EmailList::MailProgram);
    widgets::WithId(m_checkAgainButton, Id::EmailList::CheckAgain);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(closeButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(mailProgramButton, QDialogButtonBox::ActionRole);
    buttons->addButton(m_checkAgainButton, QDialogButtonBox::ActionRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_countText);
    layout->addWidget(buttons);

    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(kCheckDelayMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &CEmailListDlg::checkEmail);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(mailProgramButton, &QPushButton::clicked, this, &CEmailListDlg::doYourEmail);
    connect(m_checkAgainButton, &QPushButton::clicked, this, &CEmailListDlg::checkEmailAgain);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CEmailListDlg::doYourEmail);
}

CEmailListDlg::~CEmailListDlg()
{
    // A check still running set the wait cursor, so it is restored here. After this body, the
    // BackgroundTask member cancels the job and joins its thread.
    if (m_checking)
        QApplication::restoreOverrideCursor();
}

void CEmailListDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing checks; restoring a minimised window must not check again.
    if (m_shown)
        return;
    m_shown = true;
    raise();
    activateWindow();
    m_checkTimer.start();
}

void CEmailListDlg::checkEmail()
{
    m_checkTimer.stop();
    // A timeout while a check runs does nothing, so the cursor is overridden once per check.
    if (m_checking)
        return;
    m_checking = true;
    m_checkAgainButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both lambdas share the result: the worker writes it, and checkFinished reads it only after
    // the task has joined the thread.
    auto result = std::make_shared<CheckResult>();
    m_check.start(
        [this, result, settings = m_settings, options = m_options](const std::atomic<bool> &cancel) {
            ConnectionOptions withCancel = options;
            withCancel.cancel = &cancel;
            *result = CheckEmail(settings, withCancel, [this](long count) {
                // The count comes in on the worker thread, so it is posted to the window's thread.
                // Qt drops the call if the window is gone.
                QMetaObject::invokeMethod(
                    this, [this, count] { showMessageCount(count); }, Qt::QueuedConnection);
            });
        },
        [this, result] { checkFinished(*result); });
}

void CEmailListDlg::checkFinished(const CheckResult &result)
{
    QApplication::restoreOverrideCursor();
    m_checking = false;
    m_checkAgainButton->setEnabled(true);
    // A failure text is shown first. A failed login then adds the generic retrieval box and leaves
    // the window open with an empty list.
    if (!result.failure.empty())
        platform::ShowErrorBox(m_messageBoxes, result.failure);
    if (result.outcome == CheckOutcome::RetrievalFailed) {
        platform::ShowProductErrorBox(m_messageBoxes, RetrievalFailureText());
        return;
    }
    for (const EMAILHEADER_STRUCT &header : result.headers)
        addRow(header);
    // The count line read here was set by showMessageCount, which was queued to this thread before
    // the done call.
    if (result.outcome == CheckOutcome::HaveMail) {
        setWindowTitle(QCoreApplication::translate("mail", "You have mail"));
        if (m_mailFound)
            m_mailFound(platform::ToStdString(m_countText->text()));
        return;
    }
    // With no mail, a box says so and reject closes the window.
    m_messageBoxes.show(platform::kProductName, platform::Translate("mail", kNoMailText.data()),
        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    reject();
}

void CEmailListDlg::checkEmailAgain()
{
    // The list empties at once. The count line keeps its old text until the next check's count
    // arrives.
    m_list->clear();
    m_checkTimer.start();
}

void CEmailListDlg::doYourEmail()
{
    OpenMailProgram(m_desktop, m_messageBoxes);
}

void CEmailListDlg::showMessageCount(long count)
{
    m_countText->setText(ToQString(MessageCountText(count)));
}

void CEmailListDlg::addRow(const EMAILHEADER_STRUCT &header)
{
    auto *row = new QTreeWidgetItem(m_list);
    row->setText(0, ToQString(header.from));
    row->setText(1, ToQString(header.subject));
    row->setText(2, ToQString(header.date));
    // Every column is refitted after each row, so widths follow the widest text so far.
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
}

} // namespace tavrik::mail
