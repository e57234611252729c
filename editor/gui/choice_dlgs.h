// The insert-command dialogs that pick a value: Time Delay, Pause, Mouse Clicks, the
// input line of Enter Data, and the Date/Time format.
#pragma once

#include "command_dialog.h"

#include <ctime>
#include <functional>
#include <optional>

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
    QWidget *m_rangeLabels[3];
};

// "Pause" (184): where the pause window shows and its message.
class CPauseDataDlg final : public CommandDialog {
public:
    CPauseDataDlg(QWidget *parent, DialogServices &services);

protected:
    CommandText check() override;

private:
    QSpinBox *m_x;
    QSpinBox *m_y;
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

// "Input your data" (155): one line of text under a prompt; OK only while it is not
// empty. Used for the label of Enter Data; `check` may refuse a text.
class CInputLineDlg final : public QDialog {
public:
    using Check = std::function<std::optional<Refusal>(const std::string &text)>;

    CInputLineDlg(QWidget *parent, platform::MessageBoxes &boxes, const QString &caption, const QString &prompt,
        const QString &initialText, Check check = {});
    [[nodiscard]] std::string text() const;
    void accept() override;

private:
    platform::MessageBoxes &m_boxes;
    Check m_check;
    QLineEdit *m_field;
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
