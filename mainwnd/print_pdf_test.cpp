// Prints a real PDF on Qt's offscreen platform and reads it back with poppler's tools.
#include "print_macro_list.h"

#include "platform/qt_text.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tavrik::mainwnd {
namespace {

// Creates one QApplication for the whole test process on the first call. The offscreen platform is
// set before the application exists. argc and argv are static because QApplication keeps
// references to them.
QApplication &Application()
{
    static int argc = 1;
    static char name[] = "print_pdf_test";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// Runs a tool and returns its standard output. A run longer than 30 seconds or a non-zero exit is
// recorded as a failure, but whatever was read is still returned.
QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gets the text of one page: -f and -l name the first and last page, and "-" sends the text to
// standard output.
QString PdfText(const QString &file, int page)
{
    return RunTool(QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), file,
            QStringLiteral("-")});
}

// Reads the count from pdfinfo's "Pages:" line by skipping its six characters; the result is -1
// when no such line appears.
int PdfPageCount(const QString &file)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

class PrintPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes sure the application exists before any printer is made.
        Application();
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("list.pdf"));
        // Each test gets a fresh high-resolution printer that writes its PDF into the fixture's
        // own temporary directory.
        m_printerObject = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printerObject->setOutputFormat(QPrinter::PdfFormat);
        m_printerObject->setOutputFileName(m_file);
    }

    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<QPrinter> m_printerObject;
};

TEST_F(PrintPdfTest, EmptyListGivesOnePageWithTitleAndHeadings)
{
    // An empty row list still gives a page with the title and all five headings.
    ASSERT_TRUE(PrintMacroListOn(*m_printerObject, "/home/u/Empty list.tvx", {}));
    EXPECT_EQ(PdfPageCount(m_file), 1);
    const QString text = PdfText(m_file, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("/home/u/Empty list.tvx"))) << text.toStdString();
    for (const std::string_view heading : kPrintHeadings)
        EXPECT_TRUE(text.contains(platform::ToQString(heading)));
}

TEST_F(PrintPdfTest, LongListRunsOntoMorePagesWithoutRepeatingTheHeading)
{
    std::vector<PrintRow> rows;
    rows.reserve(300);
    for (int i = 0; i < 300; ++i)
        rows.push_back({"Ctrl + Alt + " + std::to_string(i), "Hot Key", "Macro number " + std::to_string(i), "Recorded",
            "May 01, 2024"});
    ASSERT_TRUE(PrintMacroListOn(*m_printerObject, "/home/u/Work.tvx", rows));

    const int pages = PdfPageCount(m_file);
    EXPECT_GE(pages, 3);
    const QString first = PdfText(m_file, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("/home/u/Work.tvx")));
    EXPECT_TRUE(first.contains(QStringLiteral("Macro number 0")));
    const QString second = PdfText(m_file, 2);
    // Page 2 holds rows only: neither the headings nor the title are repeated.
    EXPECT_FALSE(second.contains(QStringLiteral("Trigger Type")));
    EXPECT_FALSE(second.contains(QStringLiteral("/home/u/Work.tvx")));
    EXPECT_TRUE(second.contains(QStringLiteral("Macro number")));
    EXPECT_TRUE(PdfText(m_file, pages).contains(QStringLiteral("Macro number 299")));
    // The title is also the PDF's document name, set through setDocName, which pdfinfo lists.
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {m_file}).contains(QStringLiteral("/home/u/Work.tvx")));
}

// The words of one page with their left and right edges in points, as poppler finds them.
struct PdfWord {
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
};

std::vector<PdfWord> PdfWords(const QString &file)
{
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // Captures xMin, yMin, xMax and the word from poppler's -bbox output; yMax is matched but not
    // kept.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Fields are filled in declaration order: the text, left from xMin, right from xMax, and
        // top from yMin.
        words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// Hot keys of slightly different widths: a later, wider one must not eat into the gap
// that an earlier one set.
TEST_F(PrintPdfTest, ColumnsStaySeparatedByAVisibleGap)
{
    // Each of the three rows has one "Hot", so exactly three words are checked.
    const std::vector<PrintRow> rows = {
        {"Ctrl + Alt + G", "Hot Key", "Greeting", "Macro", "December 15, 2026"},
        {"Ctrl + Alt + M", "Hot Key", "Menu", "Menu", "December 15, 2026"},
        {"Ctrl + Alt + W", "Hot Key", "Window", "Macro", "December 15, 2026"},
    };
    ASSERT_TRUE(PrintMacroListOn(*m_printerObject, "/home/u/Gaps.tvx", rows));
    const std::vector<PdfWord> words = PdfWords(m_file);
    size_t checked = 0;
    for (const PdfWord &hot : words) {
        if (hot.text != QStringLiteral("Hot"))
            continue;
        // The nearest word to its left on the same line ends the trigger.
        const PdfWord *before = nullptr;
        for (const PdfWord &other : words) {
            // An equal top counts as the same line. Among words ending left of "Hot", the one with
            // the largest right edge is the nearest.
            if (other.top == hot.top && other.right <= hot.left && (before == nullptr || other.right > before->right))
                before = &other;
        }
        ASSERT_NE(before, nullptr);
        ++checked;
        const double gap = hot.left - before->right;
        // At least 6 points must lie between the end of the trigger and the start of the trigger
        // type.
        EXPECT_GE(gap, 6.0) << before->text.toStdString() << " is " << gap << " pt from Hot Key";
    }
    // The "Hot" of every row must have found a word before it.
    EXPECT_EQ(checked, rows.size());
    const QString text = PdfText(m_file, 1);
    // A trigger whose last letter ran into "Hot" would show up as one joined word in the page
    // text.
    EXPECT_FALSE(text.contains(QStringLiteral("MHot"))) << text.toStdString();
}

} // namespace
} // namespace tavrik::mainwnd
