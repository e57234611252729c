/*
 * Builds the two scheduling windows from Qt widgets. AskScheduleAction shows one button per action
 * and returns the action clicked. CScheduleDlg fills its controls from a stored TaskSchedule, and
 * every change to a control calls updateControls. updateControls enables the date for Once and the
 * day boxes for Weekly, and shows either the chosen schedule's OnCalendar line or why it cannot be
 * taken. accept checks again and keeps the dialog open while a problem remains.
 * DialogScheduleAsker opens the dialog for the scheduler and returns chosenSchedule only when OK
 * was pressed.
 */
#include "schedule_dialogs.h"

#include "main_window_ids.h"
#include "widgets/control_ids.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <array>

namespace tavrik::mainwnd {

using schedule::TaskSchedule;

// The days as the check boxes show them; in English the timer's own words
// (schedule::kWeekdayNames), which the timer line keeps in every language.
constexpr std::array<const char *, 7> kDayLabels = {QT_TRANSLATE_NOOP("mainwnd", "Mon"),
    QT_TRANSLATE_NOOP("mainwnd", "Tue"), QT_TRANSLATE_NOOP("mainwnd", "Wed"), QT_TRANSLATE_NOOP("mainwnd", "Thu"),
    QT_TRANSLATE_NOOP("mainwnd", "Fri"), QT_TRANSLATE_NOOP("mainwnd", "Sat"), QT_TRANSLATE_NOOP("mainwnd", "Sun")};

// Each button's id is its action's value, and a click ends exec() with that value, which the
// second loop maps back to the action. A result that matches no action gives Close.
model::ScheduleAction AskScheduleAction(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(widgets::IdName(Id::ScheduleQuestion));
    dialog.setWindowTitle(QCoreApplication::translate("mainwnd", "Schedule a Macro"));
    auto *layout = new QVBoxLayout(&dialog);
    const struct {
        model::ScheduleAction action;
        const char *text;
    } choices[] = {
        {model::ScheduleAction::Replace, QT_TRANSLATE_NOOP("mainwnd", "&Schedule this Macro")},
        {model::ScheduleAction::Change, QT_TRANSLATE_NOOP("mainwnd", "&Edit the Schedule for this Macro")},
        {model::ScheduleAction::Remove, QT_TRANSLATE_NOOP("mainwnd", "&Delete the Schedule for this Macro")},
        {model::ScheduleAction::Close, QT_TRANSLATE_NOOP("mainwnd", "&Close")},
    };
    for (const auto &choice : choices) {
        const int id = static_cast<int>(choice.action);
        auto *button =
            widgets::WithId(new QPushButton(QCoreApplication::translate("mainwnd", choice.text), &dialog), id);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, id] { dialog.done(id); });
        layout->addWidget(button);
    }
    const int result = dialog.exec();
    for (const auto &choice : choices) {
        if (static_cast<int>(choice.action) == result)
            return choice.action;
    }
    return model::ScheduleAction::Close;
}

CScheduleDlg::CScheduleDlg(QWidget *parent, const TaskSchedule &current, const QString &description) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScheduleDlg"));
    setWindowTitle(QCoreApplication::translate("mainwnd", "Schedule"));
    auto *layout = new QVBoxLayout(this);
    auto *macro = new QLabel(QCoreApplication::translate("mainwnd", "Run \"%1\":").arg(description), this);
    // The description is shown as plain text, so any markup in it is not interpreted.
    macro->setTextFormat(Qt::PlainText);
    layout->addWidget(macro);

    auto *repeat = new QGroupBox(QCoreApplication::translate("mainwnd", "How often"), this);
    auto *repeatLayout = new QHBoxLayout(repeat);
    m_once = new QRadioButton(QCoreApplication::translate("mainwnd", "&Once"), repeat);
    m_daily = new QRadioButton(QCoreApplication::translate("mainwnd", "&Daily"), repeat);
    m_weekly = new QRadioButton(QCoreApplication::translate("mainwnd", "&Weekly"), repeat);
    m_once->setObjectName(QStringLiteral("once"));
    m_daily->setObjectName(QStringLiteral("daily"));
    m_weekly->setObjectName(QStringLiteral("weekly"));
    // Every toggle of a radio button, and every date, time and day change, reruns updateControls.
    for (QRadioButton *button : {m_once, m_daily, m_weekly}) {
        repeatLayout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &CScheduleDlg::updateControls);
    }
    layout->addWidget(repeat);

    auto *when = new QGridLayout;
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    auto *dayLabel = new QLabel(QCoreApplication::translate("mainwnd", "D&ay:"), this);
    dayLabel->setBuddy(m_date);
    auto *timeLabel = new QLabel(QCoreApplication::translate("mainwnd", "&At:"), this);
    timeLabel->setBuddy(m_time);
    when->addWidget(dayLabel, 0, 0);
    when->addWidget(m_date, 0, 1);
    when->addWidget(timeLabel, 1, 0);
    when->addWidget(m_time, 1, 1);
    layout->addLayout(when);
    connect(m_date, &QDateEdit::dateChanged, this, &CScheduleDlg::updateControls);
    connect(m_time, &QTimeEdit::timeChanged, this, &CScheduleDlg::updateControls);

    auto *days = new QHBoxLayout;
    for (size_t day = 0; day < m_days.size(); ++day) {
        m_days[day] = new QCheckBox(QCoreApplication::translate("mainwnd", kDayLabels.at(day)), this);
        m_days[day]->setObjectName(QStringLiteral("day%1").arg(day));
        // The box is checked before its connect, so no updateControls runs while later widgets do
        // not exist yet.
        m_days[day]->setChecked(current.weekdays[day]);
        connect(m_days[day], &QCheckBox::toggled, this, &CScheduleDlg::updateControls);
        days->addWidget(m_days[day]);
    }
    layout->addLayout(days);

    m_calendar = new QLabel(this);
    m_calendar->setObjectName(QStringLiteral("OnCalendar"));
    m_calendar->setTextFormat(Qt::PlainText);
    layout->addWidget(m_calendar);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CScheduleDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CScheduleDlg::reject);
    layout->addWidget(buttons);

    // These setters run last because their change signals call updateControls, which reads every
    // control and writes m_calendar.
    const QDate today = QDate::currentDate();
    // The stored date is shown only for Once; the other repeats start from today.
    m_date->setDate(
        current.repeat == TaskSchedule::Repeat::Once ? QDate(current.year, current.month, current.day) : today);
    m_time->setTime(QTime(current.hour, current.minute));
    (current.repeat == TaskSchedule::Repeat::Once            ? m_once
            : current.repeat == TaskSchedule::Repeat::Weekly ? m_weekly
                                                             : m_daily)
        ->setChecked(true);
    // This call covers a start where none of the setters emitted a change.
    updateControls();
}

// Reads every control whatever the repeat, so the date is copied for Daily and Weekly too, and the
// weekday boxes for Once and Daily. weekdays[0] is Monday, as in kDayLabels.
TaskSchedule CScheduleDlg::chosenSchedule() const
{
    TaskSchedule s;
    s.repeat = m_once->isChecked() ? TaskSchedule::Repeat::Once
        : m_weekly->isChecked()    ? TaskSchedule::Repeat::Weekly
                                   : TaskSchedule::Repeat::Daily;
    const QDate date = m_date->date();
    s.year = date.year();
    s.month = date.month();
    s.day = date.day();
    s.hour = m_time->time().hour();
    s.minute = m_time->time().minute();
    for (size_t day = 0; day < m_days.size(); ++day)
        s.weekdays[day] = m_days[day]->isChecked();
    return s;
}

// Checks two refusals in order. A choice with no calendar text is reported as having no day
// chosen. Then a time that has passed by the local clock is refused, compared to the minute with
// seconds dropped.
QString CScheduleDlg::problem() const
{
    const TaskSchedule chosen = chosenSchedule();
    if (!schedule::OnCalendarText(chosen))
        return QCoreApplication::translate("mainwnd", "Choose at least one day.");
    const QDateTime now = QDateTime::currentDateTime();
    const schedule::LocalMinute minute{
        now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
    if (schedule::HasPassed(chosen, minute))
        return QCoreApplication::translate(
            "mainwnd", "This time has passed; a task set for it would never run. Choose a later time.");
    return {};
}

void CScheduleDlg::updateControls()
{
    m_date->setEnabled(m_once->isChecked());
    for (QCheckBox *day : m_days)
        day->setEnabled(m_weekly->isChecked());
    const QString refusal = problem();
    m_calendar->setText(refusal.isEmpty()
            ? QStringLiteral("OnCalendar=%1").arg(QString::fromStdString(*schedule::OnCalendarText(chosenSchedule())))
            : refusal);
}

void CScheduleDlg::accept()
{
    // The time may have passed while the dialog was open.
    updateControls();
    // While a problem remains, the dialog stays open and its label shows why.
    if (!problem().isEmpty())
        return;
    QDialog::accept();
}

// Runs the dialog modally under the stored parent. Any result other than Accepted gives nullopt;
// OK gives the controls' schedule.
std::optional<TaskSchedule> DialogScheduleAsker::askSchedule(
    const TaskSchedule &current, const std::string &description)
{
    CScheduleDlg dialog(m_parent, current, QString::fromStdString(description));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenSchedule();
}

} // namespace tavrik::mainwnd
