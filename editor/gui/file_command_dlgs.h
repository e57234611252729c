// The insert-command dialogs about windows, programs and files: Activate Window, Sound,
// Include, Call a DLL and Copy/Rename/Delete a File.
#pragma once

#include "command_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tavrik::editor::gui {

// "Activate Window" (181): activate a window, launch a program, or both.
class CActivateDlg final : public CommandDialog {
public:
    CActivateDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    void updateEnabled();
    [[nodiscard]] ActivateChoice choice() const;

    QRadioButton *m_activate;
    QRadioButton *m_launchActivate;
    QRadioButton *m_launch;
    QLineEdit *m_title;
    QLineEdit *m_program;
    QLineEdit *m_parameters;
    QLineEdit *m_folder;
    QSpinBox *m_delay;
    QPushButton *m_browse;
};

// "Sound" (178): a beep or a sound file.
class CSoundDlg final : public CommandDialog {
public:
    CSoundDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    void updateEnabled();

    QRadioButton *m_beep;
    QRadioButton *m_file;
    QLineEdit *m_name;
    QPushButton *m_browse;
    QCheckBox *m_wait;
};

// "Include" (182): a file of macro text read when the macro plays.
class CIncludeDlg final : public CommandDialog {
public:
    CIncludeDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    QLineEdit *m_name;
};

// "Call a DLL" (214): a function of a shared library.
class CDLLDlg final : public CommandDialog {
public:
    CDLLDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    QLineEdit *m_file;
    QLineEdit *m_function;
};

// "Copy, Rename, or Delete a File" (220).
class CFileIODlg final : public CommandDialog {
public:
    CFileIODlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    void choose(FileOperation operation);

    QRadioButton *m_copy;
    QRadioButton *m_rename;
    QRadioButton *m_delete;
    QLabel *m_sourceLabel;
    QLineEdit *m_source;
    QPushButton *m_sourceBrowse;
    QLabel *m_targetLabel;
    QLineEdit *m_target;
    QPushButton *m_targetBrowse;
    FileOperation m_operation = FileOperation::Copy;
};

} // namespace tavrik::editor::gui
