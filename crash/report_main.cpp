// tavrik-crash-report: shows the report of a program that faulted, as one error box that
// stays above other windows, and keeps its text in the activity log for a bug report.
// Started by the faulting program with the text as its only argument; without a display
// the text goes to standard error.
#include "exception_report.h"
#include "report_box.h"

#include "platform/display.h"
#include "platform/posix/file_activity_log.h"
#include "platform/posix/qt_translations.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char **argv)
{
    using tavrik::crash::kReportCaption;
    const char *text = argc > 1 ? argv[1] : "";
    tavrik::platform::posix::FileActivityLog(
        {tavrik::platform::posix::DefaultActivityLogPath(), tavrik::platform::posix::kActivityLogBytes, false, {}})
        .note(std::string("crash report: ") + text);
    if (!tavrik::platform::DisplayAvailable()) {
        const QCoreApplication translating(argc, argv);
        tavrik::platform::posix::LoadProgramTranslations();
        (void)std::fprintf(stderr, "%s: %s\n",
            QCoreApplication::translate("crash", kReportCaption.data()).toLocal8Bit().constData(), text);
        return 0;
    }
    QApplication application(argc, argv);
    tavrik::platform::posix::LoadProgramTranslations();
    tavrik::crash::MakeReportBox(QString::fromLocal8Bit(text))->exec();
    return 0;
}
