/*
 * Checks LayOutMacroList against a made-up page where every character is 10 units wide and a line
 * is 20 units high, so every expected position can be worked out by hand. It also checks PrintRows
 * on a one-macro list. Each layout test builds rows, lays them out with FakeWidth and compares the
 * texts, positions, clip widths and column widths it gets back. Texts on the first page come in
 * draw order: the title, the five headings, then five texts per row.
 */
#include "print_layout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tavrik::mainwnd {
namespace {

// Every character is 10 units wide; a line is 20 units high.
constexpr int kCharWidth = 10;
constexpr int kLine = 20;

// Counts bytes rather than characters, so only ASCII texts give the widths the tests expect.
int FakeWidth(std::string_view text)
{
    return static_cast<int>(text.size()) * kCharWidth;
}

// Only the description varies; the other texts are "Ctrl + A" 80, "Hot Key" 70, "Recorded" 80 and
// "May 01, 2024" 120 units wide.
PrintRow Row(std::string description)
{
    return {"Ctrl + A", "Hot Key", std::move(description), "Recorded", "May 01, 2024"};
}

// Collects the top of each text in draw order, so all line positions of a page can be checked at
// once.
std::vector<int> Ys(const std::vector<PrintedText> &page)
{
    std::vector<int> ys;
    ys.reserve(page.size());
    for (const PrintedText &text : page)
        ys.push_back(text.y);
    return ys;
}

TEST(PrintLayoutTest, EmptyListPrintsTitleAndHeadingsOnOnePage)
{
    // With no rows on a 2000-wide page, the title and headings alone set the layout.
    const PrintLayout layout = LayOutMacroList("/home/u/Work.tvx", {}, {2000, 3000, kLine}, FakeWidth);
    ASSERT_EQ(layout.pages.size(), 1U);
    const std::vector<PrintedText> &page = layout.pages[0];
    ASSERT_EQ(page.size(), 6U);
    EXPECT_EQ(page[0].text, "/home/u/Work.tvx");
    // The 16-character title is 160 wide, so centred on 2000 it starts at 1000 - 80.
    EXPECT_EQ(page[0].x, 1000 - 80);
    EXPECT_EQ(page[0].y, 0);
    // Each left edge is the sum of the widths before it. Trigger is 70 + 50 = 120, Trigger Type is
    // 120 + 50 = 170, so its left is 120 and Description's is 290. Description is 110 + 50 = 160,
    // so Type starts at 450. Type is 40 + 50 = 90, so Date starts at 540.
    const int expectedLeft[] = {0, 120, 290, 450, 540};
    for (size_t column = 0; column < kPrintColumnCount; ++column) {
        EXPECT_EQ(page[column + 1].text, kPrintHeadings[column]);
        EXPECT_EQ(page[column + 1].x, expectedLeft[column]);
        EXPECT_EQ(page[column + 1].y, 2 * kLine);
    }
    EXPECT_EQ(layout.columnWidths, (std::array<int, 5>{120, 170, 160, 90, 90}));
}

TEST(PrintLayoutTest, ColumnsGrowToTheirWidestTextAndRowsAreClippedToThem)
{
    const PrintLayout layout = LayOutMacroList("t", {Row("Open mail")}, {2000, 3000, kLine}, FakeWidth);
    // Every text keeps the whole gap after it: "Ctrl + A" 80 is wider than "Trigger" 70, so
    // its column is 130, as is Type's for "Recorded"; "May 01, 2024" 120 makes Date 170.
    EXPECT_EQ(layout.columnWidths, (std::array<int, 5>{130, 170, 160, 130, 170}));
    const std::vector<PrintedText> &page = layout.pages.at(0);
    // The page holds the title, five headings and the five texts of the one row.
    ASSERT_EQ(page.size(), 11U);
    for (size_t column = 0; column < kPrintColumnCount; ++column) {
        EXPECT_EQ(page[6 + column].y, 4 * kLine);
        EXPECT_EQ(page[6 + column].clipWidth, layout.columnWidths[column]);
        // Each row text starts at its heading's x and is clipped to the column's full width, gap
        // included.
        EXPECT_EQ(page[6 + column].x, page[1 + column].x);
    }
    EXPECT_EQ(page[8].text, "Open mail");
}

TEST(PrintLayoutTest, DescriptionWiderThanThePageIsSqueezedSoTypeAndDateStayOnIt)
{
    const std::string longText(150, 'x');
    const int pageWidth = 1000;
    const PrintLayout layout = LayOutMacroList("t", {Row("short"), Row(longText)}, {pageWidth, 3000, kLine}, FakeWidth);
    const auto &w = layout.columnWidths;
    // These are the four columns that are not squeezed: 130 + 170 + 130 + 170 = 600.
    const int others = w[0] + w[1] + w[3] + w[4];
    // Widths before the squeeze: 130 + 170 + 1550 + 130 + 170; the excess plus the gap goes.
    EXPECT_EQ(w[2], 1550 - (2150 - pageWidth + kPrintColumnGap));
    // With Description at 1550 - 1200 = 350, the row takes 950 of the 1000 units.
    EXPECT_LE(others + w[2], pageWidth);
    const std::vector<PrintedText> &page = layout.pages.at(0);
    const PrintedText &date = page.back();
    EXPECT_EQ(date.text, "May 01, 2024");
    // The page's last text is the long row's date, and its clipped right edge stays inside the
    // page.
    EXPECT_LE(date.x + date.clipWidth, pageWidth);
    EXPECT_EQ(page[page.size() - 3].clipWidth, w[2]); // the long description is cut at its column
}

TEST(PrintLayoutTest, TheGapGrowsToALineWhereFiftyUnitsAreAHairline)
{
    const std::vector<PrintRow> rows = {{"Ctrl + Alt + G", "Hot Key", "d", "Macro", "x"}};
    // A line of 20 keeps the gap at 50, while a line of 200 raises the gap to 200.
    for (const auto &[line, gap] : {std::pair{20, 50}, std::pair{200, 200}}) {
        const PrintLayout layout = LayOutMacroList("t", rows, {20000, 30000, line}, FakeWidth);
        // The 14-character trigger is 140 wide, wider than the "Trigger" heading at 70.
        EXPECT_EQ(layout.columnWidths[0], 140 + gap) << line;
        EXPECT_EQ(layout.columnWidths[1], 120 + gap) << line; // "Trigger Type" is the widest
    }
}

TEST(PrintLayoutTest, ColumnsWiderThanThePageWithoutDescriptionNeverGetANegativeWidth)
{
    // The 300-wide page is narrower than the other four columns together (600), so the excess is
    // larger than Description's 160 and its width stops at 0.
    const PrintLayout layout = LayOutMacroList("t", {Row("d")}, {300, 3000, kLine}, FakeWidth);
    EXPECT_EQ(layout.columnWidths[2], 0);
}

TEST(PrintLayoutTest, LaterPagesStartAtTheTopEdgeWithRowsOnly)
{
    // Page 1 holds lines 4..9 (y 80..180, each ending by 200); lines that would cross the
    // bottom edge go to the next page.
    std::vector<PrintRow> rows;
    rows.reserve(10);
    for (int i = 0; i < 10; ++i)
        rows.push_back(Row("macro " + std::to_string(i)));
    const PrintLayout layout = LayOutMacroList("t", rows, {2000, 200, kLine}, FakeWidth);
    ASSERT_EQ(layout.pages.size(), 2U);
    const std::vector<PrintedText> &first = layout.pages[0];
    ASSERT_EQ(first.size(), 6U + 6 * kPrintColumnCount);
    EXPECT_EQ(first.back().y, 180);
    const std::vector<PrintedText> &second = layout.pages[1];
    // The second page holds the remaining rows 6 to 9, with no title and no headings.
    ASSERT_EQ(second.size(), 4 * kPrintColumnCount);
    EXPECT_EQ(second[0].text, "Ctrl + A");
    EXPECT_EQ(second[2].text, "macro 6");
    const std::vector<int> ys = Ys(second);
    // Row i of the second page starts at i * 20, counting from the top edge at 0.
    for (size_t i = 0; i < ys.size(); ++i)
        EXPECT_EQ(ys[i], static_cast<int>(i / kPrintColumnCount) * kLine);
}

TEST(PrintLayoutTest, APageLowerThanOneLineStillTakesOneLine)
{
    // A height of 10 is less than one 20-unit line. The first page keeps only the title and
    // headings, and each later page takes one row anyway, so two rows need three pages.
    const PrintLayout layout = LayOutMacroList("t", {Row("a"), Row("b")}, {2000, 10, kLine}, FakeWidth);
    ASSERT_EQ(layout.pages.size(), 3U);
    EXPECT_EQ(layout.pages[1].size(), kPrintColumnCount);
    EXPECT_EQ(layout.pages[2].size(), kPrintColumnCount);
}

TEST(PrintLayoutTest, RowsCarryTheTriggerOfSecureMacrosToo)
{
    macros::MacroList list;
    auto row = std::make_unique<macros::MacroRow>();
    row->record->trigger = "Ctrl + S";
    row->state = macros::MacroState::SecureEnabled;
    row->description = "Secret";
    row->typeText = "Recorded";
    row->date = "June 02, 2024";
    list.append(std::move(row));
    // The secure state does not hide the trigger: the row carries "Ctrl + S", and its trigger type
    // comes out as "Hot Key".
    const std::vector<PrintRow> rows = PrintRows(list);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][0], "Ctrl + S");
    EXPECT_EQ(rows[0][1], "Hot Key");
    EXPECT_EQ(rows[0][2], "Secret");
    EXPECT_EQ(rows[0][4], "June 02, 2024");
}

} // namespace
} // namespace tavrik::mainwnd
