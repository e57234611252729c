// Where each text of a printed macro list goes, page by page, in the printer's device
// units. Plain logic: the caller measures text with the printer's font and draws the
// result, so the rules can be checked against a made-up page.
#pragma once

#include "macros/macro_list.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::mainwnd {

inline constexpr size_t kPrintColumnCount = 5;
// The English headings of model::kColumnHeadings; the page shows them translated as the list does.
inline constexpr std::array<std::string_view, kPrintColumnCount> kPrintHeadings = {
    "Trigger", "Trigger Type", "Description", "Type", "Date"};
// Added to the widest text of each column, so that columns do not touch; at least this,
// in device units (see PrintColumnGap).
inline constexpr int kPrintColumnGap = 50;

// Trigger, trigger type, description, type and date of one macro.
using PrintRow = std::array<std::string, kPrintColumnCount>;

struct PageMetrics {
    int width = 0; // W
    int height = 0; // H
    int lineHeight = 0; // h, the height of one line of the printer's font
};

// The width of a text in the printer's font, in device units.
using TextWidth = std::function<int(std::string_view)>;

struct PrintedText {
    std::string text;
    int x = 0;
    int y = 0; // top of the line
    // Macro texts are cut at their column's right edge; -1 for texts drawn whole.
    int clipWidth = -1;
};

struct PrintLayout {
    std::array<int, kPrintColumnCount> columnWidths{};
    std::vector<std::vector<PrintedText>> pages;
};

// The space after each column's widest text: kPrintColumnGap, or one line's height when
// the printer's resolution makes that a hairline (50 units are 1 mm at 1200 dpi).
int PrintColumnGap(const PageMetrics &page);

// The rows of the list in list order. The trigger is the macro's own trigger text, also
// for secure macros.
std::vector<PrintRow> PrintRows(const macros::MacroList &list);

// The title centred at the top, the headings on line 2, then one line per row from line 4;
// further pages start at the top edge with rows only. A row that would run past the
// bottom edge starts the next page. Columns take their widest text plus the gap; when
// they do not fit across the page, the Description column gives up the excess.
PrintLayout LayOutMacroList(
    std::string_view title, const std::vector<PrintRow> &rows, const PageMetrics &page, const TextWidth &widthOf);

} // namespace tavrik::mainwnd
