/*
 * Builds the pages that open and close the wizard: the macro-type choice, the trigger-kind choice,
 * and the description with its secure flag. Each page remembers its choice in a member rather than
 * reading its widgets later. The type page writes the chosen type name into the wizard on Next.
 * The trigger page asks the wizard which trigger page follows. The description page copies its
 * widgets into members only on Finish, and it picks its Back target from the wizard's type name,
 * which must already be set.
 */
#include "type_pages.h"

#include "macro_wizard.h"
#include "wizard_ids.h"
#include "wizard_outcome.h"

#include "model/settings.h"
#include "widgets/control_ids.h"
#include "widgets/macro_type_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrik::wizard {

namespace {

QLabel *WrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

CCreateMacroPage::CCreateMacroPage(MacroWizard &wizard)
    : WizardPage(Id::CreateMacro::Dialog, QCoreApplication::translate("wizard", "Create Macro")), m_wizard(wizard),
      m_group(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        WrappedLabel(QCoreApplication::translate("wizard", "What would you like your macro to do?"), this));
    // AddMacroTypeButtons fills m_group. idClicked only records the button id, so m_selected
    // follows user clicks, while select covers choices made from code.
    widgets::AddMacroTypeButtons(*layout, *this, m_group);
    layout->addStretch(1);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { m_selected = id; });
}

void CCreateMacroPage::select(int button)
{
    // An id with no button in the group still becomes m_selected; only the radio check is skipped.
    m_selected = button;
    if (QAbstractButton *radio = m_group->button(button))
        radio->setChecked(true);
}

void CCreateMacroPage::onInitPage()
{
    // Only a new macro gets the wizard's default type; in edit mode the selection made earlier is
    // kept.
    if (m_wizard.mode() == WizardMode::NewMacro)
        select(m_wizard.defaultMacroType());
}

void CCreateMacroPage::onSetActive()
{
    sheet()->postWizardButtons(WizardButton::Next);
    if (QAbstractButton *radio = m_group->button(m_selected))
        radio->setFocus();
}

Step CCreateMacroPage::onNext()
{
    // The type name is saved before the trigger page is shown, because later pages read it through
    // typeName.
    m_wizard.setTypeName(std::string(TypeNameOfButton(m_selected)));
    return Step::goTo(m_wizard.page(PageKind::Trigger));
}

CTriggerPage::CTriggerPage(MacroWizard &wizard)
    : WizardPage(Id::Trigger::Dialog, QCoreApplication::translate("wizard", "Choose a Trigger")), m_wizard(wizard),
      m_group(new QButtonGroup(this)),
      m_description(widgets::WithId(WrappedLabel(QString(), this), Id::Trigger::Description))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("wizard", "How would you like to launch your macro?"), this));
    layout->addWidget(widgets::IdRadio(TriggerButton::HotKey,
        QCoreApplication::translate("wizard", "Press a Hot Key to launch the macro"), this, m_group));
    layout->addWidget(widgets::IdRadio(TriggerButton::TypeAMacro,
        QCoreApplication::translate("wizard", "Use Type-A-Macro to launch a macro"), this, m_group));
    layout->addWidget(widgets::IdRadio(TriggerButton::Window,
        QCoreApplication::translate("wizard", "Wait for a certain window to appear then launch the macro"), this,
        m_group));
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QCoreApplication::translate("wizard", "Description"), this));
    m_description->setFrameShape(QFrame::StyledPanel);
    m_description->setMinimumHeight(70);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_description);
    layout->addStretch(1);
    // Radio clicks go through select, so the description text follows the checked trigger.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { select(id); });
}

void CTriggerPage::select(int button)
{
    m_selected = button;
    if (QAbstractButton *radio = m_group->button(button))
        radio->setChecked(true);
    // An id outside the three trigger buttons leaves the previous description text in place.
    switch (button) {
    case TriggerButton::HotKey:
        m_description->setText(QCoreApplication::translate(
            "wizard", "For example, 'Ctrl + N' can type your name or launch your favorite program(s)."));
        break;
    case TriggerButton::TypeAMacro:
        m_description->setText(QCoreApplication::translate("wizard",
            "For example, in your word processor if you type 'jd' you can have a macro that will replace 'jd' with "
            "'John Doe'.  This is handy when you find yourself typing the same phrase, sentence, or paragraph in a "
            "document again and again."));
        break;
    case TriggerButton::Window:
        m_description->setText(QCoreApplication::translate("wizard",
            "For example, you can have macro set up to run when a window such as 'Notepad' displays.  This is handy "
            "when you find yourself doing the same thing over and over again when you start a certain program or "
            "window."));
        break;
    default:
        break;
    }
}

void CTriggerPage::onInitPage()
{
    // Each initialisation resets the choice to a hot key. It then replaces the hot-key description
    // with a shorter example, which stays until a trigger radio is clicked.
    select(TriggerButton::HotKey);
    m_description->setText(QCoreApplication::translate("wizard", "For example, 'Ctrl + N' can type your name."));
}

void CTriggerPage::onSetActive()
{
    sheet()->postWizardButtons(WizardButton::Back | WizardButton::Next);
    if (QAbstractButton *radio = m_group->button(m_selected))
        radio->setFocus();
}

Step CTriggerPage::onNext()
{
    // The wizard's triggerPageOfMacro decides which trigger page comes next.
    return Step::goTo(m_wizard.triggerPageOfMacro());
}

CDescPage::CDescPage(MacroWizard &wizard)
    : WizardPage(Id::Description::Dialog, QCoreApplication::translate("wizard", "Enter a description")),
      m_wizard(wizard), m_edit(widgets::WithId(new QLineEdit(this), Id::Description::Text)),
      m_secureBox(widgets::IdCheck(
          Id::Description::Secure, QCoreApplication::translate("wizard", "Make this a Se&cure macro"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("wizard", "You may enter a description of this macro if you wish."), this));
    layout->addWidget(m_edit);
    layout->addWidget(m_secureBox);
    layout->addStretch(1);
}

void CDescPage::load(std::string description, bool secure)
{
    // Sets both values that onInitPage shows. setDescription changes only the text and leaves the
    // secure flag as it is.
    m_description = std::move(description);
    m_secure = secure;
}

void CDescPage::setDescription(std::string description)
{
    m_description = std::move(description);
}

void CDescPage::onInitPage()
{
    m_edit->setText(QString::fromStdString(m_description));
    m_secureBox->setChecked(m_secure);
}

void CDescPage::onSetActive()
{
    // Finish takes the place of Next on this page.
    sheet()->postWizardButtons(WizardButton::Back | WizardButton::Finish);
    m_edit->setFocus();
}

Step CDescPage::onBack()
{
    // Program-list macros go back to the program list and menu macros to the menu page. Every
    // other type goes to the record page.
    if (m_wizard.typeName() == kProgramType)
        return Step::goTo(m_wizard.page(PageKind::ProgramList));
    if (m_wizard.typeName() == kMenuType)
        return Step::goTo(m_wizard.page(PageKind::Menu));
    return Step::goTo(m_wizard.page(PageKind::Record));
}

bool CDescPage::onFinish()
{
    // Widget values reach the members only here, so description() and secure() return the loaded
    // values until Finish. The method always returns true.
    m_description = m_edit->text().toStdString();
    m_secure = m_secureBox->isChecked();
    return true;
}

} // namespace tavrik::wizard
