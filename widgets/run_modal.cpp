/*
 * Runs a dialog application-modal on a nested QEventLoop that quits on the dialog's finished
 * signal, then reads its result.
 */
#include "run_modal.h"

#include <QDialog>
#include <QEventLoop>

namespace tavrik::widgets {

bool RunModal(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    // Raising and activating bring the dialog to the front with focus.
    dialog.raise();
    dialog.activateWindow();
    loop.exec();
    return dialog.result() == QDialog::Accepted;
}

} // namespace tavrik::widgets
