// "Record a macro" (146): records the macro's events and sets how it plays back (speed,
// progress window, repeats).
#pragma once

#include "repeat_dlg.h"
#include "wizard_sheet.h"

#include "macros/event_list.h"
#include "model/macro_recording.h"
#include "model/settings.h"

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace tavrik::wizard {

class MacroWizard;

class CMacroPage final : public WizardPage, public model::RecordingWindow {
public:
    explicit CMacroPage(MacroWizard &wizard);

    // The working events with their playback settings (the activate values are the
    // activate page's).
    macros::EventList &events() { return m_events; }
    // The editor text the user made of these events, kept for the next Create/Edit and
    // stored as the record's notes.
    [[nodiscard]] const std::string &keptText() const { return m_keptText; }
    // Set when a recording was started in this run.
    [[nodiscard]] bool recorded() const { return m_recorded; }
    void clearRecorded() { m_recorded = false; }

    // Add: no events, no kept text, the recording and playback defaults of the preferences.
    void resetForAdd(const model::Settings &settings);
    // Edit: a copy of the macro's events and settings, and the text its notes keep.
    void loadForEdit(const macros::EventList &events, const std::string &notes);

    void onInitPage() override;
    void onSetActive() override;
    Step onNext() override;
    Step onBack() override;

    // model::RecordingWindow
    void hideForRecording() override;
    void showAfterRecording() override;
    void recordingStarted() override;
    void recordingEnded() override;

    void record();
    void clear();
    void editRepeat();

private:
    void updateWizardButtons();
    void updateSummary();
    void applyRecordedSpeed();
    void openEditor();

    MacroWizard &m_wizard;
    macros::EventList m_events;
    std::string m_keptText;
    bool m_recorded = false;
    bool m_recordKeyboard = true;
    bool m_recordMouse = true;

    QCheckBox *m_keyboardBox;
    QCheckBox *m_mouseBox;
    QCheckBox *m_recordedSpeedBox;
    QSlider *m_slider;
    QLabel *m_slow;
    QLabel *m_fast;
    QCheckBox *m_progressBox;
    QPushButton *m_repeatButton;
    QLabel *m_summary;
    QLabel *m_stopKey;
    QPushButton *m_recordButton;
    QPushButton *m_clearButton;
    QPushButton *m_editButton;
};

} // namespace tavrik::wizard
