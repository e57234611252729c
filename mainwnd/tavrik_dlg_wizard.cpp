// The commands that make and change macros through the Macro Wizard: Add, Edit (also a
// double click on a row) and Quick Record, and the window's part in a recording.
#include "tavrik_dlg.h"

#include "main_window_ids.h"

#include "platform/qt_text.h"
#include "wizard/macro_wizard.h"
#include "wizard/record_page.h"
#include "wizard/wizard_outcome.h"

#include "platform/translation.h"
#include <QLabel>

namespace tavrik::mainwnd {

bool CTavrikDlg::wizardOpen() const
{
    return m_wizard != nullptr && m_wizard->sheet() != nullptr;
}

void CTavrikDlg::onAdd()
{
    if (m_wizard == nullptr || wizardOpen())
        return;
    const model::DocumentHold hold = m_document.hold();
    model::MacroListCommands &commands = m_document.commands();
    // No trigger fires while the wizard is open.
    commands.leaveHotKeyMode();
    m_wizard->recordPage().clearRecorded();
    std::optional<wizard::WizardOutcome> outcome = m_wizard->runAdd(this);
    if (outcome) {
        m_document.list().append(wizard::NewRowFromOutcome(std::move(*outcome), model::TodayText()));
        if (m_document.list().fileName() != macros::kUntitledName)
            commands.save();
    }
    refreshList();
    if (outcome)
        showMacroReady(m_document.list().size() - 1);
}

void CTavrikDlg::onEdit()
{
    const std::optional<size_t> selected = selectedRow();
    if (!selected) {
        platform::ShowErrorBox(m_boxes, platform::Translate("mainwnd", "Please select a macro to edit."));
        return;
    }
    if (m_wizard == nullptr || wizardOpen())
        return;
    const model::DocumentHold hold = m_document.hold(); // from the password question to the save
    model::MacroListCommands &commands = m_document.commands();
    macros::MacroList &list = m_document.list();
    const macros::MacroRow *row = &list.row(*selected);
    if (macros::IsSecure(row->state) && !commands.viewingSecureMacros() && !askSecurePassword())
        return;
    commands.leaveHotKeyMode();
    m_wizard->recordPage().clearRecorded();
    std::optional<wizard::WizardOutcome> outcome = m_wizard->runEdit(this, *row);
    // The row must still be the one the wizard was opened on.
    if (!outcome || *selected >= list.size() || &list.row(*selected) != row)
        return;
    commands.leaveHotKeyMode();
    wizard::UpdateRowFromOutcome(list.row(*selected), std::move(*outcome), model::TodayText());
    commands.followEditInSchedule(*selected); // a scheduled macro's task follows its new trigger
    if (list.fileName() != macros::kUntitledName)
        commands.save();
    refreshList();
    if (*selected < list.size())
        showMacroReady(*selected);
}

void CTavrikDlg::showMacroReady(size_t row)
{
    const model::MacroListCommands &commands = m_document.commands();
    m_status->setText(platform::ToQString(commands.statusText() + ".  " + commands.readyText(row)));
}

void CTavrikDlg::onQuickRecord()
{
    restore();
    onAdd();
}

void CTavrikDlg::hideForRecording(bool hideNow)
{
    if (hideNow) {
        m_recordingHold = m_document.hold();
        m_hiding = true;
        hide();
        m_hiding = false;
        setTrayPicture(TrayPicture::HotKeysOn);
        return;
    }
    dropLeftIconicHint();
    show();
    setTrayPicture(TrayPicture::Shown);
    m_recordingHold.release();
}

} // namespace tavrik::mainwnd
