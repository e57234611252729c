/*
 * Implements the macros::LoadProgress callback that the loader polls. keepLoading stays silent
 * until the show-after delay has passed, then creates the progress dialog. From then on it updates
 * the dialog's value and lets events through at most every 30 ms, returning false once Cancel has
 * been pressed. The document hold lasts as long as this object.
 */
#include "load_progress_dlg.h"

#include "platform/message_boxes.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace tavrik::widgets {

namespace {

// Progress is scaled to 0..1000 so that 64-bit byte counts fit the int range of QProgressDialog.
constexpr int kSteps = 1000;
// Events are let through at most this often, so that they cost the load next to nothing.
constexpr int kEventsEveryMilliseconds = 30;

} // namespace

LoadProgressDialog::LoadProgressDialog(
    QWidget *owner, const QString &fileName, model::DocumentHold hold, int showAfterMilliseconds)
    : m_owner(owner), m_fileName(fileName), m_hold(std::move(hold)), m_showAfter(showAfterMilliseconds)
{
    m_started.start();
}

LoadProgressDialog::~LoadProgressDialog() = default;

void LoadProgressDialog::show()
{
    m_dialog = std::make_unique<QProgressDialog>(
        QCoreApplication::translate("widgets", "Reading the macros of %1...").arg(m_fileName),
        QCoreApplication::translate("widgets", "Cancel"), 0, kSteps, m_owner);
    m_dialog->setObjectName(QStringLiteral("LoadProgress"));
    m_dialog->setWindowTitle(QString::fromUtf8(platform::kProductName));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoClose(false);
    // Auto-reset would reset the dialog, clearing its cancelled state, when the value reaches
    // kSteps; auto-close would hide it.
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->show();
}

bool LoadProgressDialog::keepLoading(uint64_t bytesRead, uint64_t fileBytes)
{
    if (!m_dialog) {
        if (m_started.elapsed() < m_showAfter)
            return true;
        show();
    } else if (m_sinceEvents.elapsed() < kEventsEveryMilliseconds) {
        return !m_dialog->wasCanceled();
    }
    m_sinceEvents.start();
    // Example: 250 of 1000 bytes read gives 250 * 1000 / 1000 = 250; an empty file gives 0 instead
    // of dividing by zero.
    const uint64_t step = fileBytes == 0 ? 0 : bytesRead * kSteps / fileBytes;
    m_dialog->setValue(static_cast<int>(std::min<uint64_t>(step, kSteps)));
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    return !m_dialog->wasCanceled();
}

} // namespace tavrik::widgets
