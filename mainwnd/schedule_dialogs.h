// The two windows of scheduling: "Schedule a Macro", which asks what to do with a macro
// that has a task, and the schedule dialog that sets when a task runs.
#pragma once

#include "model/schedule_command.h"
#include "schedule/systemd_timer_scheduler.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTimeEdit;

namespace tavrik::mainwnd {

// "Schedule a Macro": the button the user chose, Close when the window was closed.
model::ScheduleAction AskScheduleAction(QWidget *parent);

class CScheduleDlg final : public QDialog {
public:
    CScheduleDlg(QWidget *parent, const schedule::TaskSchedule &current, const QString &description);

    [[nodiscard]] schedule::TaskSchedule chosenSchedule() const;

    void accept() override;

private:
    void updateControls();
    // Why the chosen schedule cannot be taken, or an empty text.
    [[nodiscard]] QString problem() const;

    QRadioButton *m_once = nullptr;
    QRadioButton *m_daily = nullptr;
    QRadioButton *m_weekly = nullptr;
    QDateEdit *m_date = nullptr;
    QTimeEdit *m_time = nullptr;
    std::array<QCheckBox *, 7> m_days{};
    QLabel *m_calendar = nullptr;
};

// The scheduler's questions answered by the schedule dialog.
class DialogScheduleAsker final : public schedule::ScheduleAsker {
public:
    explicit DialogScheduleAsker(QWidget *parent = nullptr) : m_parent(parent) { }
    void setParent(QWidget *parent) { m_parent = parent; }
    std::optional<schedule::TaskSchedule> askSchedule(
        const schedule::TaskSchedule &current, const std::string &description) override;

private:
    QWidget *m_parent;
};

} // namespace tavrik::mainwnd
