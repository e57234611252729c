/*
 * Builds the record page, which holds the macro's working event list with its playback settings,
 * together with the editor text kept for it. resetForAdd or loadForEdit fills m_events before
 * onInitPage copies the values into the widgets. onNext writes speed and progress back, while the
 * repeat dialog writes the repeat values straight into m_events. Recording is started on the
 * services' recorder with this page as its RecordingWindow, whose overrides hide and show the
 * sheet and switch buttons. Create/Edit hands the events, and possibly the kept text, to an
 * injected editor function; while that function is absent, the button stays disabled.
 */
#include "record_page.h"

#include "activate_page.h"
#include "macro_wizard.h"
#include "wizard_ids.h"

#include "editor/macro_text_reader.h"
#include "widgets/control_ids.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tavrik::wizard {

namespace {

// The slider runs from 1, slowest, to 11, fastest. A speed of 0 in m_events means the recorded
// speed, and the slider then rests at 6.
constexpr int kSlowest = 1;
constexpr int kFastest = 11;
constexpr int kMiddle = 6;

} // namespace

CMacroPage::CMacroPage(MacroWizard &wizard)
    : WizardPage(Id::Record::Dialog, QCoreApplication::translate("wizard", "Record a macro")), m_wizard(wizard),
      m_keyboardBox(widgets::IdCheck(
          Id::Record::RecordKeyboard, QCoreApplication::translate("wizard", "Record &keyboard events"), this)),
      m_mouseBox(widgets::IdCheck(
          Id::Record::RecordMouse, QCoreApplication::translate("wizard", "Record &mouse events"), this)),
      m_recordedSpeedBox(
          widgets::IdCheck(Id::Record::RecordedSpeed, QCoreApplication::translate("wizard", "Recorded &Speed"), this)),
      m_slider(widgets::WithId(new QSlider(Qt::Horizontal, this), Id::Record::Speed)),
      m_slow(widgets::WithId(new QLabel(QCoreApplication::translate("wizard", "Slow"), this), Id::Record::SlowLabel)),
      m_fast(widgets::WithId(new QLabel(QCoreApplication::translate("wizard", "Fast"), this), Id::Record::FastLabel)),
      m_progressBox(widgets::IdCheck(
          Id::Record::ShowProgress, QCoreApplication::translate("wizard", "&Show Playback Progress"), this)),
      m_repeatButton(
          widgets::IdButton(Id::Record::RepeatButton, QCoreApplication::translate("wizard", "&Repeat"), this)),
      m_summary(widgets::WithId(new QLabel(this), Id::Record::RepeatSummary)),
      m_stopKey(widgets::WithId(new QLabel(this), Id::Record::StopKey)),
      m_recordButton(
          widgets::IdButton(Id::Record::RecordButton, QCoreApplication::translate("wizard", "&Record"), this)),
      m_clearButton(widgets::IdButton(Id::Record::ClearButton, QCoreApplication::translate("wizard", "&Clear"), this)),
      m_editButton(
          widgets::IdButton(Id::Record::EditButton, QCoreApplication::translate("wizard", "Create/&Edit"), this))
{
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QCoreApplication::translate("wizard",
                                 "Click Record, then do what your macro should do.  Press the stop key "
                                 "when you are done; Tavrik comes back with your recording."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *stopRow = new QHBoxLayout;
    stopRow->addWidget(new QLabel(QCoreApplication::translate("wizard", "Stop key:"), this));
    stopRow->addWidget(m_stopKey, 1);
    layout->addLayout(stopRow);

    auto *recordRow = new QHBoxLayout;
    auto *kinds = new QVBoxLayout;
    kinds->addWidget(m_keyboardBox);
    kinds->addWidget(m_mouseBox);
    recordRow->addLayout(kinds, 1);
    recordRow->addWidget(m_recordButton);
    recordRow->addWidget(m_clearButton);
    recordRow->addWidget(m_editButton);
    layout->addLayout(recordRow);
    // The button's name leads: at the end of a line it would break after its "/".
    auto *editHint =
        widgets::WithId(new QLabel(QCoreApplication::translate("wizard",
                                       "Create/Edit is where macro text is typed: click it to type a macro instead of "
                                       "recording one, or to change what you recorded."),
                            this),
            Id::Record::EditHint);
    editHint->setWordWrap(true);
    layout->addWidget(editHint);

    auto *playback = new QGroupBox(QCoreApplication::translate("wizard", "Playback"), this);
    auto *grid = new QGridLayout(playback);
    // QSlider keeps its value inside this range, so a stored speed outside 1..11 is shown at the
    // nearest end.
    m_slider->setRange(kSlowest, kFastest);
    m_slider->setTickPosition(QSlider::TicksBelow);
    grid->addWidget(m_recordedSpeedBox, 0, 0, 1, 3);
    grid->addWidget(m_slow, 1, 0);
    grid->addWidget(m_slider, 1, 1);
    grid->addWidget(m_fast, 1, 2);
    grid->addWidget(m_progressBox, 2, 0, 1, 3);
    auto *repeatRow = new QHBoxLayout;
    repeatRow->addWidget(m_repeatButton);
    repeatRow->addWidget(m_summary, 1);
    grid->addLayout(repeatRow, 3, 0, 1, 3);
    layout->addWidget(playback);
    layout->addStretch(1);

    connect(m_recordButton, &QPushButton::clicked, this, &CMacroPage::record);
    connect(m_clearButton, &QPushButton::clicked, this, &CMacroPage::clear);
    connect(m_repeatButton, &QPushButton::clicked, this, &CMacroPage::editRepeat);
    // Ticking Recorded Speed disables the slider and its Slow and Fast labels, and unticking it
    // enables them.
    connect(m_recordedSpeedBox, &QCheckBox::toggled, this, &CMacroPage::applyRecordedSpeed);
    connect(m_editButton, &QPushButton::clicked, this, &CMacroPage::openEditor);
}

void CMacroPage::openEditor()
{
    auto &open = m_wizard.services().openEditor;
    // An empty openEditor function means there is no editor, so the click does nothing.
    if (!open)
        return;
    // The kept text stands for the macro only while it reads back to these very events;
    // any other text (prose notes, or text the events have since moved away from) would
    // replace the macro on OK. Such a text stays as it is unless the user types a new one.
    std::string text = editor::TextReadsAs(m_wizard.services().keys, m_keptText, m_events) ? m_keptText : std::string();
    // m_keptText changes only when the editor returns true with non-empty text, so Cancel keeps
    // the previous text. The buttons are then refreshed because the editor may have changed the
    // events.
    if (open(this, m_events, m_keyboardBox->isChecked(), m_mouseBox->isChecked(), text) && !text.empty())
        m_keptText = std::move(text);
    updateWizardButtons();
}

void CMacroPage::resetForAdd(const model::Settings &settings)
{
    m_events.clear();
    // Assigning a fresh EventList resets every field before the preference values below overwrite
    // the playback and repeat settings.
    m_events = macros::EventList();
    m_events.speed = settings.playbackSpeed;
    m_events.showProgress = settings.showProgress;
    m_events.repeatType = settings.repeatType;
    m_events.repeatCount = settings.repeatCount;
    m_events.repeatHours = settings.repeatHours;
    m_events.repeatMinutes = settings.repeatMinutes;
    m_events.repeatSeconds = settings.repeatSeconds;
    m_keptText.clear();
    // The preferences store the record flags as integers, where any non-zero value means checked.
    m_recordKeyboard = settings.recordKeyboard != 0;
    m_recordMouse = settings.recordMouse != 0;
}

void CMacroPage::loadForEdit(const macros::EventList &events, const std::string &notes)
{
    // A deep copy, so edits on the page do not touch the macro's own events; if the copy fails,
    // the page starts with an empty list.
    if (!m_events.copyFrom(events, macros::CopyMode::Deep))
        m_events.clear();
    // The kept text is whatever KeptTextOfNotes finds in the notes; openEditor later checks
    // whether it still reads as these events.
    m_keptText = KeptTextOfNotes(notes);
    // Edit always starts with both the keyboard and mouse boxes checked, whatever the preferences
    // say.
    m_recordKeyboard = true;
    m_recordMouse = true;
}

void CMacroPage::onInitPage()
{
    m_keyboardBox->setChecked(m_recordKeyboard);
    m_mouseBox->setChecked(m_recordMouse);
    // The stop key is shown in angle brackets; for example, a stop key text of F9 shows as <F9>.
    m_stopKey->setText(QStringLiteral("<%1>").arg(QString::fromStdString(m_wizard.services().recorder.stopKeyText())));
    // For example, a speed of 9 puts the slider at 9 with the box clear, while a speed of 0 parks
    // it at 6 with Recorded Speed ticked.
    if (m_events.speed != 0) {
        m_slider->setValue(m_events.speed);
        m_recordedSpeedBox->setChecked(false);
    } else {
        m_slider->setValue(kMiddle);
        m_recordedSpeedBox->setChecked(true);
    }
    // setChecked emits toggled only when the state changes, so the enabled state is applied
    // directly here.
    applyRecordedSpeed();
    m_progressBox->setChecked(m_events.showProgress != 0);
    m_editButton->setEnabled(static_cast<bool>(m_wizard.services().openEditor));
    updateSummary();
}

void CMacroPage::applyRecordedSpeed()
{
    const bool free = !m_recordedSpeedBox->isChecked();
    m_slider->setEnabled(free);
    m_slow->setEnabled(free);
    m_fast->setEnabled(free);
}

void CMacroPage::updateSummary()
{
    m_summary->setText(QString::fromStdString(RepeatSummary(m_events.repeatType, m_events.repeatCount,
        m_events.repeatHours, m_events.repeatMinutes, m_events.repeatSeconds)));
}

void CMacroPage::onSetActive()
{
    updateWizardButtons();
    m_recordButton->setFocus();
}

void CMacroPage::updateWizardButtons()
{
    if (sheet() == nullptr)
        return;
    // Once there are events, both Back and Next are offered.
    if (!m_events.empty()) {
        sheet()->postWizardButtons(WizardButton::Back | WizardButton::Next);
        m_recordButton->setEnabled(true);
        m_clearButton->setEnabled(true);
        return;
    }
    // With no events, Next depends on whether the activate page holds a target: a new macro shows
    // Back, plus Next when there is a target, and any other mode shows Next, plus Back when there
    // is a target.
    const bool target = m_wizard.activateHoldsTarget();
    if (m_wizard.mode() == WizardMode::NewMacro) {
        m_events.clear();
        m_clearButton->setEnabled(false);
        sheet()->postWizardButtons(target ? WizardButton::Back | WizardButton::Next : WizardButton::Back);
    } else {
        sheet()->postWizardButtons(target ? WizardButton::Back | WizardButton::Next : WizardButton::Next);
    }
}

Step CMacroPage::onNext()
{
    // A ticked Recorded Speed stores speed 0; otherwise the slider value from 1 to 11 is stored.
    m_events.speed = m_recordedSpeedBox->isChecked() ? 0 : m_slider->value();
    m_events.showProgress = m_progressBox->isChecked() ? 1 : 0;
    return Step::inOrder();
}

Step CMacroPage::onBack()
{
    // Back goes to the activate page when it holds a target, and to the macro's trigger page
    // otherwise.
    if (m_wizard.activateHoldsTarget())
        return Step::goTo(m_wizard.page(PageKind::Activate));
    return Step::goTo(m_wizard.triggerPageOfMacro());
}

void CMacroPage::record()
{
    const bool keyboard = m_keyboardBox->isChecked();
    const bool mouse = m_mouseBox->isChecked();
    // When CheckRecordKinds returns false, no recording starts and m_recorded stays as it was.
    if (!model::CheckRecordKinds(m_wizard.services().boxes, keyboard, mouse))
        return;
    // The flag is set before recording begins and stays set until clearRecorded resets it.
    m_recorded = true;
    m_wizard.services().recorder.startRecording(*this, m_events, keyboard, mouse);
}

void CMacroPage::hideForRecording()
{
    if (sheet() != nullptr)
        sheet()->hide();
}

void CMacroPage::showAfterRecording()
{
    if (sheet() == nullptr)
        return;
    sheet()->show();
    // The sheet is shown, raised and activated so that it comes back to the front once recording
    // ends.
    sheet()->raise();
    sheet()->activateWindow();
}

void CMacroPage::recordingStarted()
{
    // The buttons are disabled while recording, so no second recording, clear or editor session
    // can start; recordingEnded enables them again.
    m_recordButton->setEnabled(false);
    m_clearButton->setEnabled(false);
    m_editButton->setEnabled(false);
}

void CMacroPage::recordingEnded()
{
    // The next Create/Edit shows the recorded events afresh.
    m_keptText.clear();
    m_recordButton->setEnabled(true);
    m_editButton->setEnabled(static_cast<bool>(m_wizard.services().openEditor));
    // Clear and Next are enabled only if the recording produced events; with an empty list, Clear
    // stays disabled.
    if (!m_events.empty()) {
        m_clearButton->setEnabled(true);
        if (sheet() != nullptr)
            sheet()->setWizardButtons(WizardButton::Back | WizardButton::Next);
    }
}

void CMacroPage::clear()
{
    m_events.clear();
    // The kept text described the events being cleared, so it is dropped with them.
    m_keptText.clear();
    m_clearButton->setEnabled(false);
    updateWizardButtons();
}

void CMacroPage::editRepeat()
{
    WizardServices &s = m_wizard.services();
    // The dialog gets the services it needs, the stop key text, and the current five repeat
    // values.
    CRepeatDlg dialog(this, {s.boxes, s.suppressible, s.profile, s.recorder.stopKeyText()},
        {m_events.repeatType, m_events.repeatCount, m_events.repeatHours, m_events.repeatMinutes,
            m_events.repeatSeconds});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // All five repeat fields are written only on OK, and then the summary label is refreshed.
    const RepeatValues chosen = dialog.values();
    m_events.repeatType = chosen.type;
    m_events.repeatCount = chosen.count;
    m_events.repeatHours = chosen.hours;
    m_events.repeatMinutes = chosen.minutes;
    m_events.repeatSeconds = chosen.seconds;
    updateSummary();
}

} // namespace tavrik::wizard
