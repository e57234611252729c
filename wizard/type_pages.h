// The first and last pages of the wizard: the macro's type, its kind of trigger, and its
// description.
#pragma once

#include "wizard_sheet.h"

#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace tavrik::wizard {

class MacroWizard;

// "Create Macro" (149): what the macro does.
class CCreateMacroPage final : public WizardPage {
public:
    explicit CCreateMacroPage(MacroWizard &wizard);
    // The type button chosen: a model::MacroTypeButton.
    [[nodiscard]] int selected() const { return m_selected; }
    void select(int button);

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;

private:
    MacroWizard &m_wizard;
    QButtonGroup *m_group;
    int m_selected = 0;
};

// "Choose a Trigger" (222): hot key, Type-A-Macro or a window.
class CTriggerPage final : public WizardPage {
public:
    explicit CTriggerPage(MacroWizard &wizard);
    // A TriggerButton, or the edited macro's trigger type (1-3).
    [[nodiscard]] int selected() const { return m_selected; }
    void setSelected(int choice) { m_selected = choice; }

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;

private:
    void select(int button);

    MacroWizard &m_wizard;
    QButtonGroup *m_group;
    QLabel *m_description;
    int m_selected = 0;
};

// "Enter a description" (150): the description and the secure flag.
class CDescPage final : public WizardPage {
public:
    explicit CDescPage(MacroWizard &wizard);
    [[nodiscard]] std::string description() const { return m_description; }
    [[nodiscard]] bool secure() const { return m_secure; }
    void load(std::string description, bool secure);
    void setDescription(std::string description);

    void onInitPage() override;
    void onSetActive() override;
    Step onBack() override;
    bool onFinish() override;

private:
    MacroWizard &m_wizard;
    QLineEdit *m_edit;
    QCheckBox *m_secureBox;
    std::string m_description;
    bool m_secure = false;
};

} // namespace tavrik::wizard
