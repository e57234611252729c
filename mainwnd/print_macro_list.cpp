/*
 * Prints the macro list through Qt. PrintMacroListOn measures texts in the printer's default font
 * and lets LayOutMacroList place them. It then draws each page's texts with one QPainter, calling
 * newPage before every page but the first. PrintMacroList wraps this in the print dialog, a wait
 * cursor and an error box.
 */
#include "print_macro_list.h"

#include "platform/qt_text.h"

#include "platform/translation.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tavrik::mainwnd {

using platform::ToQString;

namespace {

// Keeps the wait cursor up while the document is drawn, also on an early return.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Clipping is painter state that stays set between calls, so each text sets its own. Whole texts
// switch clipping off, dropping the previous column's rectangle, and are drawn unclipped in a
// rectangle wider than the page. Macro texts are cut at their column's edge.
void DrawText(QPainter &painter, const PrintedText &item, int lineHeight)
{
    const QString text = ToQString(item.text);
    if (item.clipWidth < 0) {
        painter.setClipping(false);
        painter.drawText(QRect(item.x, item.y, painter.device()->width() * 4, lineHeight),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
        return;
    }
    const QRect column(item.x, item.y, item.clipWidth, lineHeight);
    painter.setClipRect(column);
    painter.drawText(column, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

bool PrintMacroListOn(QPrinter &printer, std::string_view title, const std::vector<PrintRow> &rows)
{
    printer.setDocName(ToQString(title));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The font is measured against the printer, so widths and line height come out in its device
    // units, like printer.width() and height().
    const QFontMetrics metrics(painter.font(), &printer);
    const PageMetrics page{printer.width(), printer.height(), metrics.height()};
    const PrintLayout layout = LayOutMacroList(
        title, rows, page, [&metrics](std::string_view text) { return metrics.horizontalAdvance(ToQString(text)); });

    bool firstPage = true;
    for (const std::vector<PrintedText> &texts : layout.pages) {
        // The first page is already open once begin() succeeds; a failing newPage stops drawing
        // the remaining pages.
        if (!firstPage && !printer.newPage())
            break;
        firstPage = false;
        for (const PrintedText &item : texts)
            DrawText(painter, item, page.lineHeight);
    }
    return painter.end();
}

void PrintMacroList(QWidget *parent, const macros::MacroList &list, platform::MessageBoxes &boxes)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The wait cursor is set only after the dialog closes and is held until the function returns.
    const WaitCursor waitCursor;
    if (!PrintMacroListOn(printer, list.fileName(), PrintRows(list)))
        platform::ShowErrorBox(boxes, platform::Translate("mainwnd", "Unable to print the macro list."),
            printer.printerName().toStdString());
}

} // namespace tavrik::mainwnd
