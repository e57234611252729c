/*
 * Builds the editor dialogs that insert file-related commands into a macro: activating or
 * launching a program, playing a sound, including another macro file, calling a library function,
 * and copying, renaming or deleting a file. Each dialog passes its control id and untranslated
 * title to CommandDialog and lays out widgets tagged with ids through WithId, IdRadio and IdCheck.
 * The dialogs with radio choices keep their fields' enabled state in step with the checked button
 * through updateEnabled or choose. Each check gathers the field text into a command builder and
 * returns its CommandText. When that text is accepted, some dialogs write a resolved value back
 * into a field.
 */
#include "file_command_dlgs.h"

#include "editor/editor_ids.h"
#include "widgets/control_ids.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavrik::editor::gui {

using widgets::IdCheck;
using widgets::IdRadio;
using widgets::WithId;

namespace {

// A field with its "&Browse" button on one row.
QHBoxLayout *WithButton(QWidget *field, QWidget *button)
{
    // The field gets stretch factor 1, so it takes all the extra width while the button keeps its
    // natural size.
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

// QT_TRANSLATE_NOOP only marks the text for extraction; it is translated where it is used, and
// that call has to name the same "editor" context.
constexpr const char *kIntro = QT_TRANSLATE_NOOP("editor",
    "You can switch to another window or launch a program in the middle of a macro.  "
    "The active window can then receive keystrokes and mouse events.");

} // namespace

CActivateDlg::CActivateDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::Activate::Dialog, QT_TRANSLATE_NOOP("editor", "Activate Window"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor", kIntro), this));
    m_activate = IdRadio(Id::Activate::Window, QCoreApplication::translate("editor", "&Activate a window"), this);
    m_launchActivate = IdRadio(Id::Activate::LaunchAndActivate,
        QCoreApplication::translate("editor", "&Launch a program and activate it"), this);
    m_launch = IdRadio(Id::Activate::Launch, QCoreApplication::translate("editor", "Launch a &program"), this);
    // Window is the default, so the updateEnabled call at the end of the constructor starts with
    // the program, parameters, folder, delay and browse widgets disabled.
    m_activate->setChecked(true);
    for (QRadioButton *radio : {m_activate, m_launchActivate, m_launch}) {
        layout->addWidget(radio);
        // The old and the new button both emit toggled, so updateEnabled runs twice per switch;
        // each run reads the current choice, so the second run sets the final state.
        connect(radio, &QRadioButton::toggled, this, &CActivateDlg::updateEnabled);
    }
    auto *grid = new QGridLayout;
    m_title = WithId(new QLineEdit(this), Id::Activate::Title);
    m_program = WithId(new QLineEdit(this), Id::Activate::Program);
    m_parameters = WithId(new QLineEdit(this), Id::Activate::Parameters);
    m_folder = WithId(new QLineEdit(this), Id::Activate::Folder);
    m_delay = WithId(new QSpinBox(this), Id::Activate::Delay);
    // The delay is whole seconds from 0 to 32767; check reads it back as the spin box's text, not
    // as a number.
    m_delay->setRange(0, 32767);
    m_browse = WithId(new QPushButton(QCoreApplication::translate("editor", "&Browse"), this), Id::Browse);
    grid->addWidget(WithId(Label(QCoreApplication::translate("editor", "Window Title (may be a partial title)"), this),
                        Id::Activate::TitleLabel),
        0, 0);
    // The title spans columns 1 and 2 because its row has no browse button, and it lines up with
    // the program field plus its button.
    grid->addWidget(m_title, 0, 1, 1, 2);
    grid->addWidget(
        WithId(Label(QCoreApplication::translate("editor", "Program Filename"), this), Id::Activate::ProgramLabel), 1,
        0);
    grid->addWidget(m_program, 1, 1);
    grid->addWidget(m_browse, 1, 2);
    grid->addWidget(
        WithId(Label(QCoreApplication::translate("editor", "Parameters"), this), Id::Activate::ParametersLabel), 2, 0);
    grid->addWidget(m_parameters, 2, 1, 1, 2);
    auto *folderLabel =
        WithId(Label(QCoreApplication::translate("editor", "&Default Folder"), this), Id::Activate::FolderLabel);
    // The buddy makes the label's mnemonic letter move focus to the folder field.
    folderLabel->setBuddy(m_folder);
    grid->addWidget(folderLabel, 3, 0);
    grid->addWidget(m_folder, 3, 1, 1, 2);
    auto *delayLabel =
        WithId(Label(QCoreApplication::translate("editor", "De&lay (In seconds)"), this), Id::Activate::DelayLabel);
    delayLabel->setBuddy(m_delay);
    grid->addWidget(delayLabel, 4, 0);
    grid->addWidget(m_delay, 4, 1);
    layout->addLayout(grid);
    addButtons(layout);
    // Picking a program also fills the default folder with FolderOf of the chosen path, replacing
    // whatever folder was typed before.
    connect(m_browse, &QPushButton::clicked, this, [this] {
        // Programs on Linux have no extension of their own, so every file is offered.
        const QString chosen = m_services.chooseFile(
            this, {QStringLiteral("*.exe"), QCoreApplication::translate("editor", "Programs (*)"), {}});
        // An empty result leaves the program and the folder fields as they were.
        if (chosen.isEmpty())
            return;
        m_program->setText(chosen);
        m_folder->setText(ToQString(FolderOf(ToStdString(chosen))));
    });
    updateEnabled();
}

// Launch-and-activate is tested first and Window is the fallback, so Window is also the result if
// no button is checked.
ActivateChoice CActivateDlg::choice() const
{
    if (m_launchActivate->isChecked())
        return ActivateChoice::LaunchAndActivate;
    return m_launch->isChecked() ? ActivateChoice::Launch : ActivateChoice::Window;
}

void CActivateDlg::updateEnabled()
{
    // Window enables only the title, Launch only the program widgets, and launch-and-activate
    // enables both groups.
    const ActivateChoice current = choice();
    m_title->setEnabled(current != ActivateChoice::Launch);
    const bool program = current != ActivateChoice::Window;
    for (QWidget *widget : std::initializer_list<QWidget *>{m_program, m_parameters, m_folder, m_delay, m_browse})
        widget->setEnabled(program);
}

// All six fields go to ActivateCommand as text. After an accepted command that involves a program,
// a folder that is blank after right trimming is filled from the right-trimmed program:
// "/opt/app/run  " with no folder writes FolderOf("/opt/app/run") into the field. The returned
// command was already built from the blank folder, so only the dialog field changes.
CommandText CActivateDlg::check()
{
    ActivateFields fields{choice(), ToStdString(m_title->text()), ToStdString(m_program->text()),
        ToStdString(m_parameters->text()), ToStdString(m_folder->text()), ToStdString(m_delay->text())};
    CommandText result = ActivateCommand(fields);
    if (result.accepted() && fields.choice != ActivateChoice::Window && TrimRight(fields.folder).empty())
        m_folder->setText(ToQString(FolderOf(TrimRight(fields.program))));
    return result;
}

CSoundDlg::CSoundDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::Sound::Dialog, QT_TRANSLATE_NOOP("editor", "Sound"))
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QCoreApplication::translate("editor", "Pick a Sound"), this);
    auto *groupLayout = new QVBoxLayout(group);
    m_beep = IdRadio(Id::Sound::Beep, QCoreApplication::translate("editor", "&Beep"), group);
    m_file = IdRadio(Id::Sound::File, QCoreApplication::translate("editor", "&Play a .WAV file"), group);
    // Beep is the default, so updateEnabled at the end starts with the name, browse button and
    // wait box disabled.
    m_beep->setChecked(true);
    groupLayout->addWidget(m_beep);
    groupLayout->addWidget(m_file);
    layout->addWidget(group);
    m_name = WithId(new QLineEdit(this), Id::Sound::Name);
    // The sounds folder stands for the system folder a Windows picker starts in.
    const QString sounds =
        QDir(QStringLiteral("/usr/share/sounds")).exists() ? QStringLiteral("/usr/share/sounds") : QString();
    m_browse = browseButton(Id::Browse, m_name,
        {QStringLiteral("*.wav"), QCoreApplication::translate("editor", "Sound Files (*.wav)"), sounds});
    layout->addWidget(WithId(Label(QCoreApplication::translate("editor", "Filename"), this), Id::Sound::NameLabel));
    layout->addLayout(WithButton(m_name, m_browse));
    m_wait = IdCheck(Id::Sound::Wait, QCoreApplication::translate("editor", "&Wait for the .WAV file to finish"), this);
    layout->addWidget(m_wait);
    addButtons(layout);
    // The two buttons share one group, so m_file emits toggled on every switch in either
    // direction, and one connection is enough.
    connect(m_file, &QRadioButton::toggled, this, &CSoundDlg::updateEnabled);
    updateEnabled();
}

void CSoundDlg::updateEnabled()
{
    const bool file = m_file->isChecked();
    for (QWidget *widget : std::initializer_list<QWidget *>{m_name, m_browse, m_wait})
        widget->setEnabled(file);
}

CommandText CSoundDlg::check()
{
    // A beep ignores the filename and the wait box and passes an empty name and false.
    if (m_beep->isChecked())
        return SoundCommand(true, {}, false);
    // The located name feeds the command, and when the command is accepted it also replaces the
    // typed text, so the field shows what was used.
    const std::string located = LocateSoundFile(ToStdString(m_name->text()));
    CommandText result = SoundCommand(false, located, m_wait->isChecked());
    if (result.accepted())
        m_name->setText(ToQString(located));
    return result;
}

CIncludeDlg::CIncludeDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::Include::Dialog, QT_TRANSLATE_NOOP("editor", "Include"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor",
                                "Your macro can import keystrokes and other events from another file.  "
                                "The file is included each time the macro runs."),
        this));
    // This dialog has no choices, so every widget stays enabled.
    m_name = WithId(new QLineEdit(this), Id::Include::Name);
    layout->addWidget(Label(QCoreApplication::translate("editor", "Macro Data File"), this));
    layout->addLayout(WithButton(m_name,
        browseButton(Id::Browse, m_name,
            {QStringLiteral("*.txt"), QCoreApplication::translate("editor", "Text Files (*.txt);;All Files (*)"),
                {}})));
    addButtons(layout);
}

CommandText CIncludeDlg::check()
{
    // The name is passed exactly as typed; any checking of it happens in IncludeCommand.
    return IncludeCommand(ToStdString(m_name->text()));
}

CDLLDlg::CDLLDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::CallDll::Dialog, QT_TRANSLATE_NOOP("editor", "Call a DLL"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor",
                                "You can call a function in a DLL from a macro.  Just type the filename of "
                                "the DLL then the function name.  Be sure it is spelled correctly and the "
                                "letters are the correct 'case' (meaning uppercase or lowercase)."),
        this));
    m_file = WithId(new QLineEdit(this), Id::CallDll::File);
    m_function = WithId(new QLineEdit(this), Id::CallDll::Function);
    layout->addWidget(Label(QCoreApplication::translate("editor", "DLL Filename"), this));
    layout->addLayout(WithButton(m_file,
        browseButton(Id::Browse, m_file,
            {QStringLiteral("*.DLL"), QCoreApplication::translate("editor", "DLL Files (*.dll *.so)"), {}})));
    layout->addWidget(Label(QCoreApplication::translate("editor", "Function to call"), this));
    layout->addWidget(m_function);
    addButtons(layout);
}

CommandText CDLLDlg::check()
{
    // Both texts are passed as typed, so the case of the function name reaches CallLibraryCommand
    // unchanged, as the intro text asks.
    return CallLibraryCommand(ToStdString(m_file->text()), ToStdString(m_function->text()));
}

CFileIODlg::CFileIODlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::FileIO::Dialog, QT_TRANSLATE_NOOP("editor", "Copy, Rename, or Delete a File"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor", "At this point in the macro I want to"), this));
    m_copy = IdRadio(Id::FileIO::Copy, QCoreApplication::translate("editor", "Copy a file"), this);
    m_rename = IdRadio(Id::FileIO::Rename, QCoreApplication::translate("editor", "Rename a file"), this);
    m_delete = IdRadio(Id::FileIO::Delete, QCoreApplication::translate("editor", "Delete a file"), this);
    layout->addWidget(m_copy);
    layout->addWidget(m_rename);
    layout->addWidget(m_delete);
    // These handlers use clicked, not toggled, so choose runs once for the button the user picks
    // and receives that button's operation.
    connect(m_copy, &QRadioButton::clicked, this, [this] { choose(FileOperation::Copy); });
    connect(m_rename, &QRadioButton::clicked, this, [this] { choose(FileOperation::Rename); });
    connect(m_delete, &QRadioButton::clicked, this, [this] { choose(FileOperation::Delete); });
    const BrowseRequest anyFile{QStringLiteral("*.*"), QCoreApplication::translate("editor", "All Files (*)"), {}};
    m_sourceLabel = WithId(Label(QString(), this), Id::FileIO::SourceLabel);
    m_source = WithId(new QLineEdit(this), Id::FileIO::Source);
    m_sourceBrowse = browseButton(Id::Browse, m_source, anyFile);
    m_targetLabel = WithId(
        Label(QCoreApplication::translate("editor", "Where are you copying it to?"), this), Id::FileIO::TargetLabel);
    m_target = WithId(new QLineEdit(this), Id::FileIO::Target);
    m_targetBrowse = browseButton(Id::FileIO::TargetBrowse, m_target, anyFile);
    layout->addWidget(m_sourceLabel);
    layout->addLayout(WithButton(m_source, m_sourceBrowse));
    layout->addWidget(m_targetLabel);
    layout->addLayout(WithButton(m_target, m_targetBrowse));
    addButtons(layout);
    // Every source and target widget starts disabled, and choose enables the ones the picked
    // operation needs.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_sourceLabel, m_source, m_sourceBrowse, m_targetLabel, m_target, m_targetBrowse})
        widget->setEnabled(false);
    // Nothing to do until an operation is chosen.
    okButton()->setEnabled(false);
}

void CFileIODlg::choose(FileOperation operation)
{
    m_operation = operation;
    // The array is indexed by the operation's integer value, so its entries have to stay in the
    // order of FileOperation's values.
    static const char *const kSourceTexts[] = {QT_TRANSLATE_NOOP("editor", "What file would you like to copy?"),
        QT_TRANSLATE_NOOP("editor", "What file would you like to rename?"),
        QT_TRANSLATE_NOOP("editor", "What file would you like to delete?")};
    m_sourceLabel->setText(QCoreApplication::translate("editor", kSourceTexts[static_cast<int>(operation)]));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_sourceLabel, m_source, m_sourceBrowse})
        widget->setEnabled(true);
    // Delete has no target at all. Rename keeps the target field but not its browse button, so
    // only Copy can browse for a target.
    m_targetLabel->setEnabled(operation != FileOperation::Delete);
    m_target->setEnabled(operation != FileOperation::Delete);
    m_targetBrowse->setEnabled(operation == FileOperation::Copy);
    okButton()->setEnabled(true);
}

CommandText CFileIODlg::check()
{
    // m_operation is whatever choose last stored. The target text is passed even for Delete, and
    // after an accepted delete it is cleared, so no stale target stays in the dialog.
    CommandText result = FileCommand(m_operation, ToStdString(m_source->text()), ToStdString(m_target->text()));
    if (result.accepted() && m_operation == FileOperation::Delete)
        m_target->clear();
    return result;
}

} // namespace tavrik::editor::gui
