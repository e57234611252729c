#include "file_command_dlgs.h"

#include <QCheckBox>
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

namespace {

QRadioButton *Radio(const QString &text, QWidget *parent, const char *id)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(id));
    return radio;
}

// A field with its "&Browse" button on one row.
QHBoxLayout *WithButton(QWidget *field, QWidget *button)
{
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

constexpr const char *kIntro = "You can switch to another window or launch a program in the middle of a macro.  "
                               "The active window can then receive keystrokes and mouse events.";

} // namespace

CActivateDlg::CActivateDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, "181", "Activate Window")
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QLatin1String(kIntro), this));
    m_activate = Radio(QStringLiteral("&Activate a window"), this, "1156");
    m_launchActivate = Radio(QStringLiteral("&Launch a program and activate it"), this, "1157");
    m_launch = Radio(QStringLiteral("Launch a &program"), this, "1158");
    m_activate->setChecked(true);
    for (QRadioButton *radio : {m_activate, m_launchActivate, m_launch}) {
        layout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, &CActivateDlg::updateEnabled);
    }
    auto *grid = new QGridLayout;
    m_title = LineEdit(this, "1159");
    m_program = LineEdit(this, "1164");
    m_parameters = LineEdit(this, "1165");
    m_folder = LineEdit(this, "1166");
    m_delay = new QSpinBox(this);
    m_delay->setObjectName(QStringLiteral("1084"));
    m_delay->setRange(0, 32767);
    m_browse = new QPushButton(QStringLiteral("&Browse"), this);
    m_browse->setObjectName(QStringLiteral("1068"));
    grid->addWidget(Label(QStringLiteral("Window Title (may be a partial title)"), this, "1170"), 0, 0);
    grid->addWidget(m_title, 0, 1, 1, 2);
    grid->addWidget(Label(QStringLiteral("Program Filename"), this, "1160"), 1, 0);
    grid->addWidget(m_program, 1, 1);
    grid->addWidget(m_browse, 1, 2);
    grid->addWidget(Label(QStringLiteral("Parameters"), this, "1161"), 2, 0);
    grid->addWidget(m_parameters, 2, 1, 1, 2);
    auto *folderLabel = Label(QStringLiteral("&Default Folder"), this, "1162");
    folderLabel->setBuddy(m_folder);
    grid->addWidget(folderLabel, 3, 0);
    grid->addWidget(m_folder, 3, 1, 1, 2);
    auto *delayLabel = Label(QStringLiteral("De&lay (In seconds)"), this, "1163");
    delayLabel->setBuddy(m_delay);
    grid->addWidget(delayLabel, 4, 0);
    grid->addWidget(m_delay, 4, 1);
    layout->addLayout(grid);
    addButtons(layout);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        // Programs on Linux have no extension of their own, so every file is offered.
        const QString chosen =
            m_services.chooseFile(this, {QStringLiteral("*.exe"), QStringLiteral("Programs (*)"), {}});
        if (chosen.isEmpty())
            return;
        m_program->setText(chosen);
        m_folder->setText(ToQString(FolderOf(ToStdString(chosen))));
    });
    updateEnabled();
}

ActivateChoice CActivateDlg::choice() const
{
    if (m_launchActivate->isChecked())
        return ActivateChoice::LaunchAndActivate;
    return m_launch->isChecked() ? ActivateChoice::Launch : ActivateChoice::Window;
}

void CActivateDlg::updateEnabled()
{
    const ActivateChoice current = choice();
    m_title->setEnabled(current != ActivateChoice::Launch);
    const bool program = current != ActivateChoice::Window;
    for (QWidget *widget : std::initializer_list<QWidget *>{m_program, m_parameters, m_folder, m_delay, m_browse})
        widget->setEnabled(program);
}

CommandText CActivateDlg::check()
{
    ActivateFields fields{choice(), ToStdString(m_title->text()), ToStdString(m_program->text()),
        ToStdString(m_parameters->text()), ToStdString(m_folder->text()), ToStdString(m_delay->text())};
    CommandText result = ActivateCommand(fields);
    if (result.accepted() && fields.choice != ActivateChoice::Window && TrimRight(fields.folder).empty())
        m_folder->setText(ToQString(FolderOf(TrimRight(fields.program))));
    return result;
}

CSoundDlg::CSoundDlg(QWidget *parent, DialogServices &services) : CommandDialog(parent, services, "178", "Sound")
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Pick a Sound"), this);
    auto *groupLayout = new QVBoxLayout(group);
    m_beep = Radio(QStringLiteral("&Beep"), group, "1138");
    m_file = Radio(QStringLiteral("&Play a .WAV file"), group, "1139");
    m_beep->setChecked(true);
    groupLayout->addWidget(m_beep);
    groupLayout->addWidget(m_file);
    layout->addWidget(group);
    m_name = LineEdit(this, "1140");
    // The sounds folder stands for the system folder a Windows picker starts in.
    const QString sounds =
        QDir(QStringLiteral("/usr/share/sounds")).exists() ? QStringLiteral("/usr/share/sounds") : QString();
    m_browse = browseButton("1068", m_name, {QStringLiteral("*.wav"), QStringLiteral("Sound Files (*.wav)"), sounds});
    layout->addWidget(Label(QStringLiteral("Filename"), this, "1143"));
    layout->addLayout(WithButton(m_name, m_browse));
    m_wait = new QCheckBox(QStringLiteral("&Wait for the .WAV file to finish"), this);
    m_wait->setObjectName(QStringLiteral("1142"));
    layout->addWidget(m_wait);
    addButtons(layout);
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
    if (m_beep->isChecked())
        return SoundCommand(true, {}, false);
    const std::string located = LocateSoundFile(ToStdString(m_name->text()));
    CommandText result = SoundCommand(false, located, m_wait->isChecked());
    if (result.accepted())
        m_name->setText(ToQString(located));
    return result;
}

CIncludeDlg::CIncludeDlg(QWidget *parent, DialogServices &services) : CommandDialog(parent, services, "182", "Include")
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QStringLiteral("Your macro can import keystrokes and other events from another file.  "
                                           "The file is included each time the macro runs."),
        this));
    m_name = LineEdit(this, "1171");
    layout->addWidget(Label(QStringLiteral("Macro Data File"), this));
    layout->addLayout(WithButton(m_name,
        browseButton(
            "1068", m_name, {QStringLiteral("*.txt"), QStringLiteral("Text Files (*.txt);;All Files (*)"), {}})));
    addButtons(layout);
}

CommandText CIncludeDlg::check()
{
    return IncludeCommand(ToStdString(m_name->text()));
}

CDLLDlg::CDLLDlg(QWidget *parent, DialogServices &services) : CommandDialog(parent, services, "214", "Call a DLL")
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QStringLiteral("You can call a function in a DLL from a macro.  Just type the filename of "
                                           "the DLL then the function name.  Be sure it is spelled correctly and the "
                                           "letters are the correct 'case' (meaning uppercase or lowercase)."),
        this));
    m_file = LineEdit(this, "1171");
    m_function = LineEdit(this, "1213");
    layout->addWidget(Label(QStringLiteral("DLL Filename"), this));
    layout->addLayout(WithButton(
        m_file, browseButton("1068", m_file, {QStringLiteral("*.DLL"), QStringLiteral("DLL Files (*.dll *.so)"), {}})));
    layout->addWidget(Label(QStringLiteral("Function to call"), this));
    layout->addWidget(m_function);
    addButtons(layout);
}

CommandText CDLLDlg::check()
{
    return CallLibraryCommand(ToStdString(m_file->text()), ToStdString(m_function->text()));
}

CFileIODlg::CFileIODlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, "220", "Copy, Rename, or Delete a File")
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QStringLiteral("At this point in the macro I want to"), this));
    m_copy = Radio(QStringLiteral("Copy a file"), this, "1227");
    m_rename = Radio(QStringLiteral("Rename a file"), this, "1228");
    m_delete = Radio(QStringLiteral("Delete a file"), this, "1003");
    layout->addWidget(m_copy);
    layout->addWidget(m_rename);
    layout->addWidget(m_delete);
    connect(m_copy, &QRadioButton::clicked, this, [this] { choose(FileOperation::Copy); });
    connect(m_rename, &QRadioButton::clicked, this, [this] { choose(FileOperation::Rename); });
    connect(m_delete, &QRadioButton::clicked, this, [this] { choose(FileOperation::Delete); });
    const BrowseRequest anyFile{QStringLiteral("*.*"), QStringLiteral("All Files (*)"), {}};
    m_sourceLabel = Label(QString(), this, "1229");
    m_source = LineEdit(this, "1230");
    m_sourceBrowse = browseButton("1068", m_source, anyFile);
    m_targetLabel = Label(QStringLiteral("Where are you copying it to?"), this, "1231");
    m_target = LineEdit(this, "1232");
    m_targetBrowse = browseButton("1069", m_target, anyFile);
    layout->addWidget(m_sourceLabel);
    layout->addLayout(WithButton(m_source, m_sourceBrowse));
    layout->addWidget(m_targetLabel);
    layout->addLayout(WithButton(m_target, m_targetBrowse));
    addButtons(layout);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_sourceLabel, m_source, m_sourceBrowse, m_targetLabel, m_target, m_targetBrowse})
        widget->setEnabled(false);
    // Nothing to do until an operation is chosen.
    okButton()->setEnabled(false);
}

void CFileIODlg::choose(FileOperation operation)
{
    m_operation = operation;
    static const char *const kSourceTexts[] = {"What file would you like to copy?",
        "What file would you like to rename?", "What file would you like to delete?"};
    m_sourceLabel->setText(QLatin1String(kSourceTexts[static_cast<int>(operation)]));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_sourceLabel, m_source, m_sourceBrowse})
        widget->setEnabled(true);
    m_targetLabel->setEnabled(operation != FileOperation::Delete);
    m_target->setEnabled(operation != FileOperation::Delete);
    m_targetBrowse->setEnabled(operation == FileOperation::Copy);
    okButton()->setEnabled(true);
}

CommandText CFileIODlg::check()
{
    CommandText result = FileCommand(m_operation, ToStdString(m_source->text()), ToStdString(m_target->text()));
    if (result.accepted() && m_operation == FileOperation::Delete)
        m_target->clear();
    return result;
}

} // namespace tavrik::editor::gui
