#include "report_box.h"

#include "exception_report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace tavrik::crash {

int TitleBarWidth(const QString &title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The icon and the minimise, maximise and close buttons take about a line's height
    // each; the rest is margins, and room for desktops whose title font is larger.
    constexpr int kTitleBarLines = 9;
    return metrics.horizontalAdvance(title) + kTitleBarLines * metrics.height();
}

std::unique_ptr<QMessageBox> MakeReportBox(const QString &text)
{
    const QString caption = QCoreApplication::translate("crash", kReportCaption.data());
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // The faulting program waits for this box; keep it where the user sees it.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // A message box sizes itself to its text; a short report would cut the title off. A
    // spacer across the whole grid is the width the box keeps to.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

} // namespace tavrik::crash
