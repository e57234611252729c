// The box that shows a crash report: the error icon, the report and OK, kept above other
// windows and wide enough for its whole title.
#pragma once

#include <QString>

#include <memory>

class QMessageBox;

namespace tavrik::crash {

std::unique_ptr<QMessageBox> MakeReportBox(const QString &text);

// The width a window needs to show `title` whole in its title bar: the title in the bold
// face window managers draw it in, and room for the title bar's icon and buttons.
int TitleBarWidth(const QString &title);

} // namespace tavrik::crash
