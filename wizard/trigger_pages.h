// The three pages that set a macro's trigger: a hot key (with an optional window the macro
// is kept to), a Type-A-Macro key sequence, or the title of a window to wait for.
#pragma once

#include "wizard_sheet.h"

#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tavrik::widgets {
class HotKeyEdit;
}

namespace tavrik::wizard {

class MacroWizard;

// "Select a hot key" (147).
class CHotKeyPage final : public WizardPage {
public:
    explicit CHotKeyPage(MacroWizard &wizard);

    [[nodiscard]] const std::string &hotKeyText() const { return m_hotKeyText; }
    [[nodiscard]] const std::string &windowTitle() const { return m_windowTitle; }
    [[nodiscard]] bool anyProgram() const { return m_anyProgram; }
    // Add: no hot key, no window. Edit: the macro's trigger and window filter, also kept as
    // the saved values that need no new availability test.
    void reset();
    void load(const std::string &hotKeyText, const std::string &windowTitle);

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;
    Step onBack() override;

private:
    void setAnyProgram(bool anyProgram);

    MacroWizard &m_wizard;
    widgets::HotKeyEdit *m_edit;
    QRadioButton *m_anyButton;
    QRadioButton *m_specificButton;
    QLabel *m_titleLabel;
    QLineEdit *m_titleEdit;
    std::string m_hotKeyText;
    std::string m_savedHotKeyText;
    std::string m_windowTitle;
    std::string m_savedWindowTitle;
    bool m_anyProgram = true;
};

// The Type-A-Macro page (223) and the window page (224): one line of text that must hold
// more than spaces.
class CTextTriggerPage : public WizardPage {
public:
    [[nodiscard]] const std::string &text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;
    Step onBack() override;

protected:
    CTextTriggerPage(MacroWizard &wizard, int dialogId, const QString &caption, int editId, const QString &prompt,
        const char *onlySpacesMessage);
    QLineEdit *edit() const { return m_edit; }

private:
    MacroWizard &m_wizard;
    QLineEdit *m_edit;
    const char *m_onlySpacesMessage;
    std::string m_text;
};

class CTypeAMacroPage final : public CTextTriggerPage {
public:
    explicit CTypeAMacroPage(MacroWizard &wizard);
};

class CWait4WindowPage final : public CTextTriggerPage {
public:
    explicit CWait4WindowPage(MacroWizard &wizard);
};

} // namespace tavrik::wizard
