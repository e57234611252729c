#include "print_layout.h"

#include "platform/translation.h"

#include <algorithm>
#include <numeric>

namespace tavrik::mainwnd {

namespace {

// The heading in the user's language, as the macro list shows it.
std::string Heading(size_t column)
{
    return platform::Translate("model", kPrintHeadings.at(column).data());
}

constexpr size_t kDescriptionColumn = 2;

std::array<int, kPrintColumnCount> ColumnWidths(
    const std::vector<PrintRow> &rows, const PageMetrics &page, const TextWidth &widthOf)
{
    const int gap = PrintColumnGap(page);
    std::array<int, kPrintColumnCount> widths{};
    for (size_t column = 0; column < kPrintColumnCount; ++column)
        widths[column] = widthOf(Heading(column)) + gap;
    // Every text keeps the whole gap after it: a text only a little wider than an earlier
    // one would otherwise run up to the next column.
    for (const PrintRow &row : rows) {
        for (size_t column = 0; column < kPrintColumnCount; ++column)
            widths[column] = std::max(widths[column], widthOf(row[column]) + gap);
    }
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total > page.width) {
        // Never below zero: a negative width would draw the later columns over the earlier ones.
        int &description = widths[kDescriptionColumn];
        description = std::max(0, description - (total - page.width + gap));
    }
    return widths;
}

} // namespace

int PrintColumnGap(const PageMetrics &page)
{
    return std::max(kPrintColumnGap, page.lineHeight);
}

std::vector<PrintRow> PrintRows(const macros::MacroList &list)
{
    std::vector<PrintRow> rows;
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const macros::MacroRow &row = list.row(i);
        rows.push_back(
            {row.record->trigger, std::string(row.triggerTypeText()), row.description, row.typeText, row.date});
    }
    return rows;
}

PrintLayout LayOutMacroList(
    std::string_view title, const std::vector<PrintRow> &rows, const PageMetrics &page, const TextWidth &widthOf)
{
    PrintLayout layout;
    layout.columnWidths = ColumnWidths(rows, page, widthOf);
    std::array<int, kPrintColumnCount> left{};
    for (size_t column = 1; column < kPrintColumnCount; ++column)
        left[column] = left[column - 1] + layout.columnWidths[column - 1];

    const int h = page.lineHeight;
    layout.pages.emplace_back();
    layout.pages.back().push_back({std::string(title), page.width / 2 - widthOf(title) / 2, 0, -1});
    for (size_t column = 0; column < kPrintColumnCount; ++column)
        layout.pages.back().push_back({Heading(column), left[column], 2 * h, -1});

    int y = 4 * h;
    for (const PrintRow &row : rows) {
        // A line that would not fit whole goes to the next page; a page always takes at
        // least one line, however small it is.
        if (y > 0 && y + h > page.height) {
            layout.pages.emplace_back();
            y = 0;
        }
        for (size_t column = 0; column < kPrintColumnCount; ++column)
            layout.pages.back().push_back({row[column], left[column], y, layout.columnWidths[column]});
        y += h;
    }
    return layout;
}

} // namespace tavrik::mainwnd
