// The "Preferences" sheet: the Macro Type, Recording, Program and Colors pages over one
// set of working copies, with OK, Cancel and Apply. The settings change only through the
// apply procedure; the caller re-registers the fixed hot keys after the sheet closes.
#pragma once

#include "model/preferences.h"
#include "preference_pages.h"

#include <QDialog>

class QDialogButtonBox;
class QTabWidget;

namespace tavrik::preferences {

class CPreferencesSheet final : public QDialog {
public:
    // `keys` names the keys pressed in the hot key fields.
    CPreferencesSheet(QWidget *parent, model::Settings &settings, model::ApplyServices services,
        const platform::KeyNames &keys, CColorPage::ColorChooser chooser = {});

    // Runs the apply procedure over what the pages hold; true when it stored the values.
    bool apply();
    void accept() override;

    // True when an Apply or OK stored the values since the sheet opened: the hot keys may
    // have changed.
    [[nodiscard]] bool settingsChanged() const { return m_settingsChanged; }

    [[nodiscard]] QTabWidget *tabs() const { return m_tabs; }
    [[nodiscard]] CRecordingPage *recordingPage() const { return m_recording; }
    [[nodiscard]] CColorPage *colorPage() const { return m_colors; }

private:
    void pageShown(int index);
    void pageChanged();

    model::Settings &m_settings;
    model::ApplyServices m_services;
    model::PreferencesPages m_pages;
    model::PagesShown m_shown;
    bool m_settingsChanged = false;
    QTabWidget *m_tabs;
    QDialogButtonBox *m_buttons;
    std::vector<PreferencePage *> m_pageList;
    std::vector<bool> m_pageShown;
    CMacroTypePage *m_macroType;
    CRecordingPage *m_recording;
    CProgramPage *m_program;
    CColorPage *m_colors;
};

// The system colour dialog.
std::optional<QColor> ChooseColorWithDialog(QWidget *parent, QColor initial);

} // namespace tavrik::preferences
