// The main window's commands that reach outside it: printing the list, desktop
// shortcuts and the logon entry.
#include "tavrik_dlg.h"

#include "main_window_ids.h"
#include "print_macro_list.h"

#include "model/desktop_shortcut_command.h"

#include <QAction>
#include <QApplication>

#include <filesystem>

namespace tavrik::mainwnd {

void CTavrikDlg::onPrint()
{
    const model::DocumentHold hold = m_document.hold();
    PrintMacroList(this, m_document.list(), m_boxes);
}

void CTavrikDlg::onCreateShortcut()
{
    if (!m_services.desktop)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const model::DesktopShortcutCommandServices services{m_document.list(), m_boxes, [this] { onSaveAs(); },
        {*m_services.desktop, m_document.programPath(), m_services.desktopQuery, m_document.sampleFolder(),
            (std::filesystem::path(m_document.programFolder()) / kProgramIconFile).string()}};
    (void)model::CreateDesktopShortcutForRow(selectedRow(), services);
    QApplication::restoreOverrideCursor();
}

void CTavrikDlg::onAutoStart()
{
    // The check mark shows what is there afterwards, also when the entry could not be written.
    m_autoStartAction->setChecked(m_services.desktop &&
        macros::ToggleAutoStart(*m_services.desktop, m_document.programFolder(), m_document.programPath()));
}

} // namespace tavrik::mainwnd
