/*
 * Tests CutTexts on real widgets in an offscreen application. Each case first shows a widget with
 * the room a layout gives it and expects no report. It then takes room away and expects at least
 * one line. Separate tests cover a caption wider than its window and widgets that overlap or stick
 * out of their parent.
 */
#include "text_fit_check.h"

#include "platform/testing/offscreen_application.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include <functional>

namespace tavrik::widgets::testing {
namespace {

// A text long enough that taking two thirds of a widget's width cuts it.
const QString kLong = QStringLiteral("Aufgezeichnete Geschwindigkeit beibehalten");

std::string CutIn(const QWidget &window)
{
    // Joining the lines lets an empty string stand for no report and puts every found line into a
    // failure message.
    return CutTexts(window).join(QLatin1Char('\n')).toStdString();
}

// A window whose widgets a layout places, each given its room by the layout.
struct LaidOut {
    QWidget window;
    // The layout is parented to the window, so the window deletes it.
    QHBoxLayout *row = new QHBoxLayout(&window);

    void show()
    {
        window.show();
        // Processing events lets the layout give each widget its geometry before the check reads
        // it.
        QCoreApplication::processEvents();
    }
};

TEST(CutTexts, FindsTextThatHasLessRoomThanItNeeds)
{
    platform::testing::OffscreenApplication();
    struct Case {
        const char *name;
        std::function<QWidget *()> make;
        // Takes room from the shown widget; narrower by two thirds when not given.
        std::function<void(QWidget &)> squeeze = {};
    };
    const std::vector<Case> cases{
        {"label", [] { return new QLabel(kLong); }},
        {"word-wrapped label",
            [] {
                auto *label = new QLabel(kLong + QLatin1Char(' ') + kLong);
                label->setWordWrap(true);
                return label;
            }},
        {"button", [] { return new QPushButton(kLong); }},
        {"check box", [] { return new QCheckBox(kLong); }},
        {"radio button", [] { return new QRadioButton(kLong); }},
        {"group box title",
            [] {
                auto *box = new QGroupBox(kLong);
                new QHBoxLayout(box);
                return box;
            }},
        {"drop-down item",
            [] {
                auto *box = new QComboBox;
                box->addItems({QStringLiteral("Ja"), kLong});
                return box;
            }},
        {"tab",
            [] {
                auto *tabs = new QTabWidget;
                for (const char *name : {"Eins", "Zwei"})
                    tabs->addTab(new QWidget, QString::fromLatin1(name));
                return tabs;
            }},
        {"list that scrolls sideways",
            [] {
                auto *list = new QListWidget;
                list->addItem(QStringLiteral("Ja"));
                return list;
            },
            [](QWidget &list) {
                // A long item in a list fixed at 60 pixels wide scrolls sideways, while its window
                // is still narrower than the screen allows.
                static_cast<QListWidget &>(list).addItem(kLong);
                list.setFixedWidth(60);
            }},
        {"column header",
            [] {
                auto *model = new QStandardItemModel(1, 2);
                model->setHorizontalHeaderLabels({kLong, QStringLiteral("Art")});
                auto *table = new QTableView;
                table->setModel(model);
                // Parenting the model to the table deletes it with the table.
                model->setParent(table);
                table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
                return table;
            },
            [](QWidget &table) {
                auto *header = static_cast<QTableView &>(table).horizontalHeader();
                // Sections that size to their contents always fit their text, so the mode must
                // become Interactive before the first column can be made 40 wide.
                header->setSectionResizeMode(QHeaderView::Interactive);
                header->resizeSection(0, 40);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LaidOut shown;
        QWidget *widget = c.make();
        shown.row->addWidget(widget);
        shown.show();
        EXPECT_EQ(CutIn(shown.window), "") << "with room";
        if (c.squeeze)
            c.squeeze(*widget);
        else
            widget->setFixedSize(widget->width() / 3, widget->height());
        // Lets the squeezed widget's new geometry take effect before it is checked again.
        QCoreApplication::processEvents();
        EXPECT_NE(CutIn(shown.window), "") << "squeezed to " << widget->width();
    }
}

TEST(CutTexts, FindsACaptionWiderThanItsWindow)
{
    platform::testing::OffscreenApplication();
    LaidOut shown;
    shown.row->addWidget(new QLabel(QStringLiteral("Ja")));
    shown.window.setWindowTitle(QStringLiteral("Ja"));
    // At 300 wide, the short caption "Ja" fits.
    shown.window.resize(300, 100);
    shown.show();
    EXPECT_EQ(CutIn(shown.window), "");
    shown.window.setWindowTitle(kLong);
    // Only the caption is too long, so exactly one line is expected.
    EXPECT_EQ(CutTexts(shown.window).size(), 1) << CutIn(shown.window);
}

TEST(CutTexts, FindsWidgetsThatOverlapOrStickOut)
{
    platform::testing::OffscreenApplication();
    QWidget window;
    window.resize(300, 100);
    auto *first = new QLabel(QStringLiteral("Eins"), &window);
    auto *second = new QLabel(QStringLiteral("Zwei"), &window);
    first->setGeometry(0, 0, 100, 30);
    // The labels span 0 to 99 and 200 to 289 of a window 300 wide, so neither overlaps nor sticks
    // out.
    second->setGeometry(200, 0, 90, 30);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(CutIn(window), "");

    // At 50 the second label covers 50 to 139 and overlaps the first, still inside the window, so
    // one overlap line is expected.
    second->move(50, 0);
    EXPECT_EQ(CutTexts(window).size(), 1) << CutIn(window);
    // At 250 the second label reaches 339, beyond the window's 300, and overlaps nothing, so the
    // one line is for sticking out.
    second->move(250, 0);
    EXPECT_EQ(CutTexts(window).size(), 1) << CutIn(window);
    // A hidden widget is not visible to the window, so it is left out of the checks.
    second->hide();
    EXPECT_EQ(CutIn(window), "");
}

} // namespace
} // namespace tavrik::widgets::testing
