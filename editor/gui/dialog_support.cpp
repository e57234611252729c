/*
 * The open-file picker behind the "&Browse" buttons, and the step that shows a refusal and focuses
 * its field.
 */
#include "dialog_support.h"

#include "widgets/control_ids.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QWidget>

namespace tavrik::editor::gui {

QString ChooseFileToOpen(QWidget *parent, const BrowseRequest &request)
{
    QFileDialog dialog(parent, QCoreApplication::translate("editor", "Browse"), request.startFolder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A pattern such as "*.wav" becomes the bare suffix "wav" that `setDefaultSuffix` expects.
    QString suffix = request.defaultExtension;
    suffix.remove(QStringLiteral("*."));
    dialog.setDefaultSuffix(suffix);
    // A cancelled dialog or an empty selection gives the empty text, which the browse button
    // ignores.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ShowRefusal(platform::MessageBoxes &boxes, const Refusal &refusal, QDialog &dialog)
{
    boxes.show(refusal.caption, refusal.message, refusal.icon, platform::MessageButtons::Ok);
    // The focus moves only when the dialog has a control with the refusal's field id.
    if (auto *field = widgets::FindById<QWidget>(dialog, refusal.field))
        field->setFocus();
}

} // namespace tavrik::editor::gui
