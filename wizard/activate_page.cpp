/*
 * Builds the wizard page where a recorded macro names the window to bring forward, the program to
 * launch, or both, and turns those choices into values stored with the macro's events. The values
 * live in m_values. load and reset fill it, showValues copies it into the edits, and onNext reads
 * the edits back, clears what the chosen mode ignores, checks the rest and keeps it. store then
 * hands the values to the event list. The radio ids are the modes themselves, so setMode both
 * checks a radio and enables the title or launch controls. On Next the page can try the activation
 * out at once, waiting for a launched program's window.
 */
#include "activate_page.h"

#include "macro_wizard.h"

#include "platform/translation.h"
#include "playback/launching.h"
#include "widgets/control_ids.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace tavrik::wizard {

namespace {

// Upper bound of the delay in seconds, shared by the arrows' range, the clamping whenever text or
// stored values reach the arrows, and the check in onNext; the warning text in onNext repeats the
// number, so both change together.
constexpr int kMaxDelay = 32767;

// The up-down arrows beside the delay edit, without a number field of their own.
class UpDown final : public QSpinBox {
public:
    // Only the arrow buttons are meant to show; the number lives in m_delay beside it, so the spin
    // box's own edit is hidden and the widget narrowed to the arrows.
    explicit UpDown(QWidget *parent) : QSpinBox(parent)
    {
        lineEdit()->setVisible(false);
        setFixedWidth(22);
    }
};

// Waits without blocking the window's events.
void Pause(int milliseconds)
{
    // A nested event loop that the single-shot timer quits, so repaints and input keep being
    // handled during the wait instead of the window freezing.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// A program with no title gives Launch, a program with a title gives LaunchAndActivate, and no
// program gives Activate even when the title is empty too, so freshly reset values come out as
// Activate.
int ActivateModeOf(const ActivateValues &values)
{
    if (!values.program.empty())
        return values.windowTitle.empty() ? ActivateMode::Launch : ActivateMode::LaunchAndActivate;
    return ActivateMode::Activate;
}

// find_last_of accepts either separator, so "C:\\Tools\\x.exe" gives "C:\\Tools\\" and
// "/usr/bin/env" gives "/usr/bin/", while a bare "x.exe" has neither and gives an empty string.
std::string FolderPartOf(const std::string &path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Each control gets its numeric id through WithId or the id helpers, which is how code outside the
// page, such as the tests' control<T>(id), finds it.
CActivatePage::CActivatePage(MacroWizard &wizard)
    : WizardPage(Id::Activate::Dialog, QCoreApplication::translate("wizard", "Activate a program")), m_wizard(wizard),
      m_modes(new QButtonGroup(this)),
      m_titleLabel(widgets::WithId(
          new QLabel(QCoreApplication::translate("wizard", "Window Title (may be a partial title)"), this),
          Id::Activate::TitleLabel)),
      m_title(widgets::WithId(new QLineEdit(this), Id::Activate::Title)),
      m_program(widgets::WithId(new QLineEdit(this), Id::Activate::Program)),
      m_parameters(widgets::WithId(new QLineEdit(this), Id::Activate::Parameters)),
      m_folder(widgets::WithId(new QLineEdit(this), Id::Activate::Folder)),
      m_delay(widgets::WithId(new QLineEdit(this), Id::Activate::Delay)),
      m_delaySpin(widgets::WithId(new UpDown(this), Id::Activate::DelayArrows)),
      m_browse(widgets::IdButton(Id::Activate::Browse, QCoreApplication::translate("wizard", "&Browse"), this))
{
    auto *layout = new QVBoxLayout(this);
    // The radio ids are the ActivateMode values, so checkedId() and idClicked yield a mode with no
    // mapping; the array order is the order the radios appear.
    const struct {
        int id;
        const char *text;
    } modes[] = {
        {ActivateMode::Activate, QT_TRANSLATE_NOOP("wizard", "&Activate a window")},
        {ActivateMode::LaunchAndActivate, QT_TRANSLATE_NOOP("wizard", "&Launch a program and activate it")},
        {ActivateMode::Launch, QT_TRANSLATE_NOOP("wizard", "Launch a &program")},
    };
    for (const auto &mode : modes)
        layout->addWidget(widgets::IdRadio(mode.id, QCoreApplication::translate("wizard", mode.text), this, m_modes));
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_title);

    auto *group = new QGroupBox(QCoreApplication::translate("wizard", "Launch Program"), this);
    auto *grid = new QGridLayout(group);
    QLabel *programLabel = widgets::WithId(
        new QLabel(QCoreApplication::translate("wizard", "Program Filename"), group), Id::Activate::ProgramLabel);
    QLabel *parametersLabel = widgets::WithId(
        new QLabel(QCoreApplication::translate("wizard", "Parameters"), group), Id::Activate::ParametersLabel);
    QLabel *folderLabel = widgets::WithId(
        new QLabel(QCoreApplication::translate("wizard", "&Default Folder"), group), Id::Activate::FolderLabel);
    QLabel *delayLabel = widgets::WithId(
        new QLabel(QCoreApplication::translate("wizard", "De&lay (In seconds)"), group), Id::Activate::DelayLabel);
    // Only these two labels take buddies, since their texts carry the & mnemonic that moves focus
    // to the edit.
    folderLabel->setBuddy(m_folder);
    delayLabel->setBuddy(m_delay);
    grid->addWidget(programLabel, 0, 0);
    grid->addWidget(m_program, 0, 1);
    grid->addWidget(m_browse, 0, 2);
    grid->addWidget(parametersLabel, 1, 0);
    grid->addWidget(m_parameters, 1, 1, 1, 2);
    grid->addWidget(folderLabel, 2, 0);
    grid->addWidget(m_folder, 2, 1, 1, 2);
    grid->addWidget(delayLabel, 3, 0);
    // Up to nine digits pass, so empty text or numbers above the limit such as 99999 reach onNext,
    // which refuses them with a warning rather than silently swallowing keys.
    m_delay->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    m_delaySpin->setRange(0, kMaxDelay);
    m_delaySpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(m_delay);
    delayRow->addWidget(m_delaySpin);
    delayRow->addStretch(1);
    grid->addLayout(delayRow, 3, 1, 1, 2);
    layout->addWidget(group);
    layout->addStretch(1);
    // Every control that only concerns launching, labels and Browse included, so setMode can
    // enable or disable them as one set.
    m_launchControls = {m_program, m_parameters, m_folder, m_delay, programLabel, parametersLabel, folderLabel,
        delayLabel, m_browse, m_delaySpin};

    connect(m_modes, &QButtonGroup::idClicked, this, &CActivatePage::setMode);
    connect(m_browse, &QPushButton::clicked, this, &CActivatePage::browse);
    // The up-down control steps the number in the edit beside it.
    connect(
        m_delaySpin, &QSpinBox::valueChanged, this, [this](int value) { m_delay->setText(QString::number(value)); });
    // Typed text drives the arrows, clamped, e.g. "40000" sets them to 32767 while the edit keeps
    // 40000; the blocker stops valueChanged from writing the clamped number back over the typing.
    connect(m_delay, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QSignalBlocker block(m_delaySpin);
        m_delaySpin->setValue(std::clamp(text.toInt(), 0, kMaxDelay));
    });
}

void CActivatePage::load(const macros::EventList &events)
{
    // Only m_values changes; the edits show it once showValues runs from onInitPage or onNext.
    m_values = {events.activateTitle, events.program, events.parameters, events.folder, events.delaySeconds};
}

void CActivatePage::store(macros::EventList &events) const
{
    events.activateTitle = m_values.windowTitle;
    events.program = m_values.program;
    events.parameters = m_values.parameters;
    events.folder = m_values.folder;
    events.delaySeconds = m_values.delay;
}

void CActivatePage::setMode(int mode)
{
    // setMode is also called from code, so the matching radio is checked here; an id with no
    // button leaves the radios alone.
    if (QAbstractButton *radio = m_modes->button(mode))
        radio->setChecked(true);
    // The title is enabled for Activate and LaunchAndActivate, the launch controls for Launch and
    // LaunchAndActivate, so LaunchAndActivate enables both.
    const bool title = mode != ActivateMode::Launch;
    const bool launch = mode != ActivateMode::Activate;
    m_titleLabel->setEnabled(title);
    m_title->setEnabled(title);
    for (QWidget *control : m_launchControls)
        control->setEnabled(launch);
}

void CActivatePage::showValues()
{
    m_title->setText(QString::fromStdString(m_values.windowTitle));
    m_program->setText(QString::fromStdString(m_values.program));
    m_parameters->setText(QString::fromStdString(m_values.parameters));
    m_folder->setText(QString::fromStdString(m_values.folder));
    m_delay->setText(QString::number(m_values.delay));
    // Blocked so the arrows' valueChanged does not rewrite m_delay with the clamped number, e.g. a
    // stored 40000 keeps showing 40000.
    const QSignalBlocker block(m_delaySpin);
    m_delaySpin->setValue(std::clamp(m_values.delay, 0, kMaxDelay));
}

void CActivatePage::onInitPage()
{
    // The values are shown first and the new-macro defaults applied after, so a new macro starts
    // in Activate mode with "0" in the delay edit; in edit mode the loaded values stand.
    showValues();
    if (m_wizard.mode() == WizardMode::NewMacro) {
        setMode(ActivateMode::Activate);
        m_delay->setText(QStringLiteral("0"));
    }
}

void CActivatePage::onSetActive()
{
    sheet()->postWizardButtons(WizardButton::Back | WizardButton::Next);
    // The mode is worked out from m_values each time the page shows, so the radios follow what was
    // last accepted on Next, not the last click.
    setMode(ActivateModeOf(m_values));
}

void CActivatePage::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(this, QCoreApplication::translate("wizard", "Browse"),
        QString(), QCoreApplication::translate("wizard", "Programs (*.exe *.lnk *.desktop *.sh);;All files (*)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog yields an empty name and leaves both edits as they were.
    if (chosen.isEmpty())
        return;
    m_program->setText(chosen);
    // Each pick overwrites the folder with the file's own folder, e.g. "/opt/app/run.sh" sets
    // "/opt/app/".
    m_folder->setText(QString::fromStdString(FolderPartOf(chosen.toStdString())));
}

Step CActivatePage::onNext()
{
    platform::MessageBoxes &boxes = m_wizard.services().boxes;
    bool number = false;
    // toInt fails on empty text, so an empty delay edit is refused along with values above
    // kMaxDelay.
    const int delay = m_delay->text().toInt(&number);
    if (!number || delay < 0 || delay > kMaxDelay) {
        boxes.show(platform::kProductName, platform::Translate("wizard", "Enter an integer between 0 and 32767."),
            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        m_delay->setFocus();
        return Step::stay();
    }
    // Built from the edits, then trimmed to the checked mode: Activate drops the program,
    // parameters, folder and delay, Launch drops the title, so text left in disabled controls is
    // not kept.
    ActivateValues typed{m_title->text().toStdString(), m_program->text().toStdString(),
        m_parameters->text().toStdString(), m_folder->text().toStdString(), delay};
    const int mode = m_modes->checkedId();
    if (mode == ActivateMode::Activate) {
        typed.program.clear();
        typed.parameters.clear();
        typed.folder.clear();
        typed.delay = 0;
    }
    if (mode == ActivateMode::Launch)
        typed.windowTitle.clear();
    // The trimmed values are kept and shown before the checks below, so even a refused Next leaves
    // the edits matching m_values.
    m_values = typed;
    showValues();
    if (mode != ActivateMode::Launch && m_values.windowTitle.empty()) {
        platform::ShowErrorBox(
            boxes, platform::Translate("wizard", "Please enter the Window Title of the window to activate."));
        m_title->setFocus();
        return Step::stay();
    }
    if (mode != ActivateMode::Activate) {
        if (m_values.program.empty()) {
            platform::ShowErrorBox(
                boxes, platform::Translate("wizard", "Please enter the Program Filename to launch."));
            m_program->setFocus();
            return Step::stay();
        }
        // An empty folder is filled from the program path, e.g. "/usr/bin/editor" gives
        // "/usr/bin/", while a bare "editor" leaves it empty.
        if (m_values.folder.empty()) {
            m_values.folder = FolderPartOf(m_values.program);
            showValues();
        }
    }
    // tryOut returns false only when the user declined to go on after a failed attempt; otherwise
    // Next jumps straight to the record page.
    if (!tryOut(mode))
        return Step::stay();
    return Step::goTo(m_wizard.page(PageKind::Record));
}

bool CActivatePage::tryOut(int mode)
{
    WizardServices &s = m_wizard.services();
    std::string question;
    if (mode == ActivateMode::Activate)
        question =
            platform::FillIn(platform::Translate("wizard", "Would you like to activate the window named %1 now?"),
                {m_values.windowTitle});
    else if (mode == ActivateMode::LaunchAndActivate)
        question = platform::FillIn(
            platform::Translate("wizard", "Would you like to launch and activate %1 now?"), {m_values.program});
    else
        question =
            platform::FillIn(platform::Translate("wizard", "Would you like to launch %1 now?"), {m_values.program});
    // Any answer but Yes skips the try-out and still lets Next proceed.
    if (s.boxes.show(platform::kProductName, question, platform::MessageIcon::None, platform::MessageButtons::YesNo) !=
        platform::MessageAnswer::Yes)
        return true;
    // Taken before launching so waitForProgramWindow can ignore every window that already existed.
    const std::vector<platform::WindowId> before = s.windows.topLevelWindows();
    const playback::LaunchAndActivateResult result = playback::LaunchAndActivate(
        s.windows, s.launcher, m_values.windowTitle, m_values.program, m_values.parameters, m_values.folder);
    std::string failure;
    // Only NoWindow and NotStarted produce a question; with it, Yes lets Next proceed despite the
    // failure and No keeps the page.
    if (result.result == playback::LaunchResult::NoWindow)
        failure = platform::FillIn(platform::Translate("wizard",
                                       "Tavrik could not locate the window named %1.  Would you like to go ahead "
                                       "and create the macro?"),
            {m_values.windowTitle});
    else if (result.result == playback::LaunchResult::NotStarted)
        failure = platform::FillIn(platform::Translate("wizard",
                                       "Tavrik could not load %1.  Would you like to go ahead and create the macro?"),
            {m_values.program});
    if (!failure.empty())
        return s.boxes.show(platform::kProductName, failure, platform::MessageIcon::Error,
                   platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
    // A nonzero process means a program was started: the page waits for its window, then
    // settleMilliseconds more; with no launch there is no wait.
    if (result.process != 0) {
        waitForProgramWindow(result.process, before);
        Pause(s.settleMilliseconds);
    }
    // The try-out may have brought another window forward, so the wizard's sheet is raised and
    // activated again when one is running.
    if (sheet() != nullptr) {
        sheet()->raise();
        sheet()->activateWindow();
    }
    return true;
}

// Polls every 50 ms until readyTimeoutMilliseconds pass, about 200 rounds at most with the 10000
// default, and returns at the first new window owned by the launched process or whose title
// contains the typed title; a timeout returns the same way.
void CActivatePage::waitForProgramWindow(int64_t process, const std::vector<uint64_t> &before)
{
    WizardServices &s = m_wizard.services();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < s.readyTimeoutMilliseconds) {
        for (const platform::WindowId window : s.windows.topLevelWindows()) {
            // Windows present before the launch are skipped, so an already open window with the
            // same title does not end the wait.
            if (std::find(before.begin(), before.end(), window) != before.end())
                continue;
            const int64_t owner = s.windows.windowProcess(window);
            if (owner == process)
                return;
            if (!m_values.windowTitle.empty() &&
                s.windows.windowTitle(window).find(m_values.windowTitle) != std::string::npos)
                return;
        }
        Pause(50);
    }
}

Step CActivatePage::onBack()
{
    // Back leads to the page of the chosen trigger rather than the previous page in the sheet's
    // order.
    return Step::goTo(m_wizard.triggerPageOfMacro());
}

} // namespace tavrik::wizard
