// "Activate a program" (186): the window to bring to the front and/or the program to
// launch before a macro's events play, with a try-out on Next.
#pragma once

#include "wizard_ids.h"
#include "wizard_sheet.h"

#include "macros/event_list.h"

#include <cstdint>
#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tavrik::wizard {

class MacroWizard;

struct ActivateValues {
    std::string windowTitle;
    std::string program;
    std::string parameters;
    std::string folder;
    int32_t delay = 0;
};

// The mode the values imply: a program alone launches, a program and a title launch and
// activate, anything else activates.
int ActivateModeOf(const ActivateValues &values);

// The drive and folder part of a path, ending in its separator; empty for a bare name.
std::string FolderPartOf(const std::string &path);

class CActivatePage final : public WizardPage {
public:
    explicit CActivatePage(MacroWizard &wizard);

    [[nodiscard]] const ActivateValues &values() const { return m_values; }
    void reset() { m_values = {}; }
    void load(const macros::EventList &events);
    // Copies the values into the macro's activation fields.
    void store(macros::EventList &events) const;

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;
    Step onBack() override;

    void browse();

private:
    void setMode(int mode);
    void showValues();
    // Launches and/or activates now; true to go on to the record page.
    bool tryOut(int mode);
    void waitForProgramWindow(int64_t process, const std::vector<uint64_t> &before);

    MacroWizard &m_wizard;
    ActivateValues m_values;
    QButtonGroup *m_modes;
    QLabel *m_titleLabel;
    QLineEdit *m_title;
    QLineEdit *m_program;
    QLineEdit *m_parameters;
    QLineEdit *m_folder;
    QLineEdit *m_delay;
    QSpinBox *m_delaySpin;
    QPushButton *m_browse;
    std::vector<QWidget *> m_launchControls;
};

} // namespace tavrik::wizard
