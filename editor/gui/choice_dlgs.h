// The insert-command dialogs that pick a value: Time Delay, Pause, Mouse Clicks and the
// Date/Time format.
#pragma once

#include "command_dialog.h"

#include <ctime>

class QListWidget;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace tavrik::editor::gui {

// "Time Delay" (177): a fixed delay in seconds or milliseconds, or a random one.
class CTimeDelayDlg final : public CommandDialog {
public:
    CTimeDelayDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    void updateEnabled();

    QRadioButton *m_seconds;
    QRadioButton *m_milliseconds;
    QRadioButton *m_random;
    QSpinBox *m_amount;
    QSpinBox *m_between;
    QSpinBox *m_upTo;
    QWidget *m_rangeLabels[3]{};
};

// "Pause" (184): where the pause window shows and its message.
class CPauseDataDlg final : public CommandDialog {
public:
    CPauseDataDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    // Digits only, of any size: a number out of range is shown the range at OK.
    QLineEdit *m_x;
    QLineEdit *m_y;
    QLineEdit *m_message;
};

// "Mouse Clicks" (233): a double, left or right click.
class CMouseClicksDlg final : public CommandDialog {
public:
    CMouseClicksDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    QListWidget *m_list;
};

// "Date/Time" (179): the named formats with the text each gives now.
class CDateTimeDlg final : public QDialog {
public:
    CDateTimeDlg(QWidget *parent, platform::MessageBoxes &boxes, const std::tm &now);
    // The chosen format's name.
    [[nodiscard]] const std::string &formatName() const { return m_name; }
    void accept() override;

private:
    platform::MessageBoxes &m_boxes;
    QTreeWidget *m_list;
    std::string m_name;
};

} // namespace tavrik::editor::gui
