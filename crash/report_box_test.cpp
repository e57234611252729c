/*
 * Checks that MakeReportBox, given a short report or the long incompatible-window hint, shows a
 * box that keeps the caption as its title, shows the text unchanged, stays above other windows and
 * is at least as wide as TitleBarWidth of the caption.
 */
#include "crash/report_box.h"

#include "crash/exception_report.h"
#include "platform/qt_text.h"
#include "platform/testing/offscreen_application.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace tavrik::crash {
namespace {

TEST(ReportBoxTest, ABoxOfAShortReportIsStillWideEnoughForItsTitle)
{
    // Made before any widget, since Qt needs an application object first.
    platform::testing::OffscreenApplication();
    const QString caption = platform::ToQString(kReportCaption);
    const QString longReport = platform::ToQString(kIncompatibleWindowHint);
    for (const QString &text : {QStringLiteral("A breakpoint was encountered."), longReport}) {
        const std::unique_ptr<QMessageBox> box = MakeReportBox(text);
        box->show();
        // The width is read only after show and this event pass, once the box has been laid out.
        QApplication::processEvents();
        EXPECT_EQ(box->windowTitle(), caption);
        EXPECT_EQ(box->text(), text);
        EXPECT_GE(box->width(), TitleBarWidth(caption)) << text.toStdString();
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        box->close();
    }
    // The room is the title's, not a fixed width: a longer title needs more.
    EXPECT_GT(TitleBarWidth(caption + caption), TitleBarWidth(caption));
}

} // namespace
} // namespace tavrik::crash
