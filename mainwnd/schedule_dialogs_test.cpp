/*
 * Drives both scheduling windows on the offscreen platform, finding controls by object name or id.
 * The first test steps one CScheduleDlg through two refusals and an accepted schedule without
 * running its event loop. The second test answers AskScheduleAction from inside its exec() by
 * clicking each button in turn.
 */
#include "mainwnd/schedule_dialogs.h"

#include "mainwnd/main_window_ids.h"
#include "platform/testing/offscreen_application.h"
#include "widgets/control_ids.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

namespace tavrik::mainwnd {
namespace {

using schedule::TaskSchedule;

// Finds a named child; a missing one is recorded as a failure and returned as null.
template <typename T>
T *Child(QWidget &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST(ScheduleDialog, ShowsTheStoredTimesAndReturnsTheChosenOnes)
{
    platform::testing::OffscreenApplication();
    TaskSchedule stored;
    stored.repeat = TaskSchedule::Repeat::Weekly;
    stored.weekdays[1] = true;
    stored.hour = 6;
    stored.minute = 45;
    CScheduleDlg dialog(nullptr, stored, QStringLiteral("Backup"));
    // Weekly on weekdays[1] at 06:45 gives Tuesday's line. The date edit is disabled because the
    // repeat is not Once.
    EXPECT_EQ(schedule::OnCalendarText(dialog.chosenSchedule()), "Tue *-*-* 06:45:00");
    EXPECT_EQ(Child<QLabel>(dialog, "OnCalendar")->text(), "OnCalendar=Tue *-*-* 06:45:00");
    EXPECT_FALSE(Child<QDateEdit>(dialog, "date")->isEnabled());

    // Weekly without a day cannot be accepted.
    Child<QCheckBox>(dialog, "day1")->setChecked(false);
    EXPECT_EQ(Child<QLabel>(dialog, "OnCalendar")->text(), "Choose at least one day.");
    // accept() returns early on a problem, so the result stays at its initial Rejected.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Once, on a day that has passed: refused, with the reason.
    Child<QRadioButton>(dialog, "once")->setChecked(true);
    Child<QDateEdit>(dialog, "date")->setDate(QDate::currentDate().addDays(-1));
    EXPECT_TRUE(Child<QLabel>(dialog, "OnCalendar")->text().startsWith("This time has passed"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    const QDate later = QDate::currentDate().addDays(90);
    const QString day = later.toString(QStringLiteral("yyyy-MM-dd"));
    Child<QDateEdit>(dialog, "date")->setDate(later);
    Child<QTimeEdit>(dialog, "time")->setTime(QTime(21, 5));
    // The day boxes stay disabled because the repeat is now Once.
    EXPECT_FALSE(Child<QCheckBox>(dialog, "day0")->isEnabled());
    EXPECT_EQ(Child<QLabel>(dialog, "OnCalendar")->text(), "OnCalendar=" + day + " 21:05:00");
    const TaskSchedule chosen = dialog.chosenSchedule();
    EXPECT_EQ(chosen.repeat, TaskSchedule::Repeat::Once);
    EXPECT_EQ(schedule::OnCalendarText(chosen), day.toStdString() + " 21:05:00");
    // A date 90 days ahead has not passed, so accept reaches QDialog::accept and sets the result
    // to Accepted.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ScheduleAMacroDialog, EachButtonEndsItWithItsAction)
{
    platform::testing::OffscreenApplication();
    for (const model::ScheduleAction action : {model::ScheduleAction::Replace, model::ScheduleAction::Change,
             model::ScheduleAction::Remove, model::ScheduleAction::Close}) {
        // Queued before AskScheduleAction starts, the timer fires inside its exec() loop. It
        // clicks the button in the visible window whose id is the action's value.
        QTimer::singleShot(0, [action] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() != widgets::IdName(Id::ScheduleQuestion) || !window->isVisible())
                    continue;
                auto *button = widgets::FindById<QPushButton>(*window, static_cast<int>(action));
                ASSERT_NE(button, nullptr);
                button->click();
            }
        });
        EXPECT_EQ(AskScheduleAction(nullptr), action);
    }
}

} // namespace
} // namespace tavrik::mainwnd
