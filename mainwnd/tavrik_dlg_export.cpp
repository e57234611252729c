// The main window's commands that hand a macro to the outside: exporting it as a program
// of its own, and scheduling it.
#include "tavrik_dlg.h"

#include "main_window_ids.h"
#include "schedule_dialogs.h"

#include "exported/exported_program.h"
#include "model/schedule_command.h"

#include "platform/translation.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>

namespace tavrik::mainwnd {

void CTavrikDlg::onExport()
{
    const std::optional<size_t> row = selectedRow();
    if (!row) {
        platform::ShowErrorBox(m_boxes, platform::Translate("mainwnd", "Please select a macro to export to an EXE"));
        return;
    }
    const model::DocumentHold hold = m_document.hold(); // the row stays while the name is asked
    // Programs on Linux carry no extension, so the dialog proposes none.
    QFileDialog dialog(this, QCoreApplication::translate("mainwnd", "What would you like to name this EXE file?"),
        QString(), QCoreApplication::translate("mainwnd", "Programs (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::string target = dialog.selectedFiles().front().toStdString();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const model::TavrikDocument &document = m_document;
    const exported::ExportWrite written = exported::WriteExportedProgram(
        target, document.programPath(), document.programFolder(), exported::ExportedMacroData(document.list(), *row));
    QApplication::restoreOverrideCursor();
    if (!written.written)
        platform::ShowErrorBox(
            m_boxes, platform::Translate("mainwnd", "The macro could not be exported"), written.problem);
}

void CTavrikDlg::onSchedule()
{
    const model::DocumentHold hold = m_document.hold();
    model::TavrikDocument &document = m_document;
    const model::ScheduleCommandServices services{document.list(), document.scheduler(), m_boxes,
        document.programPath(), document.commands().viewingSecureMacros(), [this] { return askSecurePassword(); },
        [this] { onSaveAs(); }, [this] { return AskScheduleAction(this); }, [this] { openSchedulingHelp(); }};
    // The task's id is the file's to keep: written at once, so that the task can still be
    // changed or removed after any way the program may end.
    if (model::ScheduleMacro(selectedRow(), services)) {
        (void)document.commands().save();
        refreshList();
    }
}

void CTavrikDlg::openSchedulingHelp()
{
    openHelpPage("scheduling.html");
}

} // namespace tavrik::mainwnd
