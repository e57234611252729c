/*
 * Owns the ten wizard pages, assembles a sheet from them for adding or editing a macro, and reads
 * the pages back into a WizardOutcome. The pages are built once, each holding this object to reach
 * shared values, services and the other pages. prepareAdd and prepareEdit reset or load the page
 * values, add pages to a fresh WizardSheet and track it in m_sheet until it is destroyed. runSheet
 * runs the sheet and calls outcome only when it finished. triggerPageOfMacro and typePageOfMacro
 * decide where Next from a trigger page and Back from the activate page lead.
 */
#include "macro_wizard.h"

#include "activate_page.h"
#include "menu_page.h"
#include "program_list_page.h"
#include "record_page.h"
#include "trigger_pages.h"
#include "type_pages.h"

#include <QObject>

namespace tavrik::wizard {

// Members are built in declaration order, so a page's constructor that reached a later page
// through this object would find it not yet created.
MacroWizard::MacroWizard(WizardServices services)
    : m_s(std::move(services)), m_type(std::make_unique<CCreateMacroPage>(*this)),
      m_trigger(std::make_unique<CTriggerPage>(*this)), m_hotKey(std::make_unique<CHotKeyPage>(*this)),
      m_typeAMacro(std::make_unique<CTypeAMacroPage>(*this)), m_window(std::make_unique<CWait4WindowPage>(*this)),
      m_description(std::make_unique<CDescPage>(*this)), m_record(std::make_unique<CMacroPage>(*this)),
      m_programs(std::make_unique<CCmdListPage>(*this)), m_menu(std::make_unique<CCreateMenuPage>(*this)),
      m_activate(std::make_unique<CActivatePage>(*this))
{ }

MacroWizard::~MacroWizard() = default;

WizardPage *MacroWizard::page(PageKind kind) const
{
    // Each PageKind has a case; the null after the switch is only reached for a value outside the
    // enum.
    switch (kind) {
    case PageKind::Type:
        return m_type.get();
    case PageKind::Trigger:
        return m_trigger.get();
    case PageKind::Menu:
        return m_menu.get();
    case PageKind::TypeAMacro:
        return m_typeAMacro.get();
    case PageKind::Window:
        return m_window.get();
    case PageKind::HotKey:
        return m_hotKey.get();
    case PageKind::Activate:
        return m_activate.get();
    case PageKind::ProgramList:
        return m_programs.get();
    case PageKind::Record:
        return m_record.get();
    case PageKind::Description:
        return m_description.get();
    }
    return nullptr;
}

WizardPage *MacroWizard::triggerPageOfMacro() const
{
    // Three trigger types map to a page; any other yields null, which prepareEdit takes as no
    // trigger page to add.
    switch (TriggerTypeOfChoice(m_trigger->selected())) {
    case macros::TriggerType::HotKey:
        return m_hotKey.get();
    case macros::TriggerType::TypeAMacro:
        return m_typeAMacro.get();
    case macros::TriggerType::WaitForWindow:
        return m_window.get();
    default:
        return nullptr;
    }
}

bool MacroWizard::activateHoldsTarget() const
{
    const ActivateValues &values = m_activate->values();
    return !values.windowTitle.empty() || !values.program.empty();
}

Step MacroWizard::typePageOfMacro() const
{
    // For a new macro the program type name wins, then the type page's button picks the page; an
    // unhandled button keeps the trigger page.
    if (m_mode == WizardMode::NewMacro) {
        if (m_typeName == kProgramType)
            return Step::goTo(m_programs.get());
        switch (m_type->selected()) {
        case model::MacroTypeButton::Recorded:
            return Step::goTo(m_record.get());
        case model::MacroTypeButton::Menu:
            return Step::goTo(m_menu.get());
        case model::MacroTypeButton::Activate:
            return Step::goTo(m_activate.get());
        default:
            return Step::stay();
        }
    }
    // In edit mode a recorded macro with an activate title or program goes on in sheet order to
    // the activate page; one without jumps past it to the record page, so an empty activate page
    // is never shown.
    if (activateHoldsTarget())
        return Step::inOrder();
    if (m_typeName == kProgramType)
        return Step::goTo(m_programs.get());
    if (m_typeName == kMenuType)
        return Step::goTo(m_menu.get());
    return Step::goTo(m_record.get());
}

std::unique_ptr<WizardSheet> MacroWizard::prepareAdd(QWidget *owner)
{
    // The pages outlive a run, so without these resets a second Add would start with the last
    // run's hot key, description, activate values, menu lines and programs.
    m_mode = WizardMode::NewMacro;
    m_hotKey->reset();
    m_record->resetForAdd(m_s.settings);
    m_description->setDescription({});
    m_activate->reset();
    m_menu->clearLines();
    m_programs->load({});
    auto sheet = std::make_unique<WizardSheet>(owner);
    // All ten pages in PageKind order; the navigation steps decide which of them a run visits.
    for (const PageKind kind :
        {PageKind::Type, PageKind::Trigger, PageKind::Menu, PageKind::TypeAMacro, PageKind::Window, PageKind::HotKey,
            PageKind::Activate, PageKind::ProgramList, PageKind::Record, PageKind::Description})
        sheet->addPage(page(kind));
    m_sheet = sheet.get();
    // The caller owns the sheet and may delete it at any time; the destroyed signal clears m_sheet
    // so sheet() does not return a deleted object.
    QObject::connect(sheet.get(), &QObject::destroyed, [this] { m_sheet = nullptr; });
    sheet->start();
    return sheet;
}

std::unique_ptr<WizardSheet> MacroWizard::prepareEdit(QWidget *owner, const macros::MacroRow &row)
{
    m_mode = WizardMode::EditMacro;
    const macros::MacroRecord &record = *row.record;
    // Anything but a Program or Menu row counts as a recorded macro.
    m_typeName = std::string(row.kind() == macros::MacroKind::Program ? kProgramType
            : row.kind() == macros::MacroKind::Menu                   ? kMenuType
                                                                      : kMacroType);
    m_trigger->setSelected(record.triggerType);
    // Only recorded macros carry an event list and so a window filter; others give the hot key
    // page an empty one.
    const std::string filter = record.eventList ? record.eventList->windowFilter : std::string();
    m_hotKey->load(record.trigger, filter);
    if (record.triggerType == macros::TriggerType::TypeAMacro)
        m_typeAMacro->setText(record.trigger);
    if (record.triggerType == macros::TriggerType::WaitForWindow)
        m_window->setText(record.trigger);
    m_description->load(row.description, macros::IsSecure(row.state));
    // Reset before loading so pages this macro does not use hold nothing from an earlier run; the
    // record and activate pages of a recorded macro are loaded again below.
    m_activate->reset();
    m_menu->clearLines();
    m_programs->load({});
    m_record->resetForAdd(m_s.settings);

    auto sheet = std::make_unique<WizardSheet>(owner);
    // An edit sheet holds only the macro's own pages: its trigger page if any, the pages of its
    // kind, then the description.
    if (WizardPage *trigger = triggerPageOfMacro())
        sheet->addPage(trigger);
    switch (row.kind()) {
    case macros::MacroKind::Program:
        m_programs->load(record.programs ? *record.programs : std::vector<macros::CCmd>());
        sheet->addPage(m_programs.get());
        break;
    case macros::MacroKind::Menu:
        if (record.menu)
            m_menu->load(*record.menu);
        sheet->addPage(m_menu.get());
        break;
    case macros::MacroKind::Recorded:
        // A recorded row without an event list still gets both pages, left at their reset values.
        if (record.eventList) {
            m_record->loadForEdit(*record.eventList, record.notes);
            m_activate->load(*record.eventList);
        }
        sheet->addPage(m_activate.get());
        sheet->addPage(m_record.get());
        break;
    }
    sheet->addPage(m_description.get());
    m_sheet = sheet.get();
    QObject::connect(sheet.get(), &QObject::destroyed, [this] { m_sheet = nullptr; });
    sheet->start();
    return sheet;
}

WizardOutcome MacroWizard::outcome()
{
    WizardOutcome result;
    result.typeName = m_typeName;
    result.triggerType = TriggerTypeOfChoice(m_trigger->selected());
    // Every trigger choice other than TypeAMacro and WaitForWindow reads its text from the hot key
    // page.
    switch (result.triggerType) {
    case macros::TriggerType::TypeAMacro:
        result.trigger = m_typeAMacro->text();
        break;
    case macros::TriggerType::WaitForWindow:
        result.trigger = m_window->text();
        break;
    default:
        result.trigger = m_hotKey->hotKeyText();
        break;
    }
    // Only a hot key may be kept to one window, and only by a recorded macro.
    if (result.triggerType == macros::TriggerType::HotKey && m_typeName == kMacroType)
        result.windowFilter = m_hotKey->windowTitle();
    result.description = m_description->description();
    result.secure = m_description->secure();
    result.programs = m_programs->entries();
    result.menu = m_menu->menu();
    // Only a recorded macro takes the record page's events, with the activate values written into
    // them so they travel with the macro.
    if (result.typeName == kMacroType) {
        result.events = std::move(m_record->events());
        m_activate->store(result.events);
        result.notes = NotesOfKeptText(m_record->keptText());
    }
    return result;
}

std::optional<WizardOutcome> MacroWizard::runSheet(std::unique_ptr<WizardSheet> sheet)
{
    // The sheet is destroyed before outcome is read; a cancelled run also drops the recording kept
    // on the record page.
    const bool finished = sheet->run();
    sheet.reset();
    if (!finished) {
        m_record->events().clear();
        return std::nullopt;
    }
    return outcome();
}

std::optional<WizardOutcome> MacroWizard::runAdd(QWidget *owner)
{
    // Add and Edit differ only in how the sheet is prepared.
    return runSheet(prepareAdd(owner));
}

std::optional<WizardOutcome> MacroWizard::runEdit(QWidget *owner, const macros::MacroRow &row)
{
    return runSheet(prepareEdit(owner, row));
}

} // namespace tavrik::wizard
