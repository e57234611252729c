/*
 * Measures a shown window for texts that do not get their room. CutTexts first compares the
 * caption with CaptionWidth. It then checks where the window's direct children sit, and then goes
 * through each visible widget that belongs to this window. For each one it runs a check chosen by
 * the widget's type on the widget's own text, and then checks the placement of its children. Every
 * check compares the room a widget has with what font metrics and the widget's style say the text
 * needs. Any shortfall goes into the shared list `cut` as one readable line, so an empty list
 * means that everything fits.
 */
#include "text_fit_check.h"

#include "widgets/caption_width.h"
#include "widgets/screen_fit.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>

namespace tavrik::widgets::testing {
namespace {

// Names a widget for a report line: its class, then its object name and text when they are not
// empty. For example, a QLabel named "x" with text "a\n  b" becomes `QLabel x "a b"`.
QString Describe(const QWidget &widget, const QString &text)
{
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty())
        name += QLatin1Char(' ') + widget.objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.simplified());
    return name;
}

QString Size(const QSize &size)
{
    // Gives, for example, "120x30".
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The room a text with `text` and an icon of `iconWidth` (0 for none) takes, mnemonic
// marks left out as the widgets draw them.
QSize TextRoom(const QWidget &widget, const QString &text, int iconWidth)
{
    // TextShowMnemonic measures "&Ok" as "Ok" and "&&" as a single "&", as the widget draws them.
    QSize room = widget.fontMetrics().size(Qt::TextShowMnemonic, text);
    if (iconWidth > 0)
        room.rwidth() += iconWidth + 4;
    return room;
}

void CheckRoom(const QWidget &widget, const QString &text, const QSize &has, const QSize &needs, QStringList &cut)
{
    // A shortfall in either direction is reported. Having 100x30 where 120x20 is needed gives "has
    // 100x30, needs 120x20".
    if (has.width() < needs.width() || has.height() < needs.height())
        cut << QStringLiteral("%1: has %2, needs %3").arg(Describe(widget, text), Size(has), Size(needs));
}

void CheckLabel(const QLabel &label, QStringList &cut)
{
    // Labels with no text are not checked.
    if (label.text().isEmpty())
        return;
    if (label.wordWrap()) {
        // A wrapping label can always reflow to its width, so only its height can fall short: the
        // width needed is 0, and the height needed is what its current width calls for.
        CheckRoom(label, label.text(), label.size(), QSize(0, label.heightForWidth(label.width())), cut);
        return;
    }
    // A label that does not wrap needs its whole size hint in both directions.
    CheckRoom(label, label.text(), label.size(), label.sizeHint(), cut);
}

// Check boxes and radio buttons draw their text in the style's contents rectangle, which
// is what the text must fit in.
void CheckIndicatorButton(const QAbstractButton &button, QStyle::SubElement contents, QStringList &cut)
{
    if (button.text().isEmpty())
        return;
    // The option is filled from the button the way its painting fills it, so subElementRect
    // returns the rectangle the text is actually drawn in.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QSize needs = TextRoom(button, button.text(), button.icon().isNull() ? 0 : button.iconSize().width());
    CheckRoom(button, button.text(), room.size(), needs, cut);
}

// A push button's text needs the style's margin and its frame on both sides, as Qt's
// common style counts them; the least width some styles give every button is not asked for.
void CheckPushButton(const QPushButton &button, QStringList &cut)
{
    if (button.text().isEmpty())
        return;
    const QStyle &style = *button.style();
    const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    QSize needs = TextRoom(button, button.text(), button.icon().isNull() ? 0 : button.iconSize().width());
    // The margin counts once and the frame twice. With a text 80 wide, a margin of 6 and a frame
    // of 2, the button needs 90.
    needs.rwidth() += margin + 2 * frame;
    if (button.menu() != nullptr)
        needs.rwidth() += style.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &button);
    CheckRoom(button, button.text(), button.size(), needs, cut);
}

void CheckToolButton(const QToolButton &button, QStringList &cut)
{
    // Icon-only tool buttons draw no text, so they have nothing to cut.
    if (button.text().isEmpty() || button.toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    CheckRoom(button, button.text(), button.size(), button.sizeHint(), cut);
}

void CheckGroupBox(const QGroupBox &box, QStringList &cut)
{
    if (box.title().isEmpty())
        return;
    // The group box's least size hint already counts the room its title needs.
    CheckRoom(box, box.title(), box.size(), box.minimumSizeHint(), cut);
}

void CheckTabs(const QTabBar &bar, QStringList &cut)
{
    // The style's tab padding is added once to each tab's text width.
    const int margins = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int tab = 0; tab < bar.count(); ++tab) {
        if (!bar.isTabVisible(tab))
            continue;
        const QRect place = bar.tabRect(tab);
        // A tab that lies even partly outside its bar is reported, and its text is still measured.
        if (!bar.rect().contains(place))
            cut << QStringLiteral("%1: tab %2 lies outside its bar").arg(Describe(bar, bar.tabText(tab))).arg(tab);
        const QSize needs =
            TextRoom(bar, bar.tabText(tab), bar.tabIcon(tab).isNull() ? 0 : bar.iconSize().width()) + QSize(margins, 0);
        CheckRoom(bar, bar.tabText(tab), place.size(), needs, cut);
    }
}

// Every item of a list that drops down shows in the box once chosen.
void CheckDropDown(const QComboBox &box, QStringList &cut)
{
    // An editable box shows its text in a line edit, which scrolls, so the box is skipped.
    if (box.isEditable())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // The non-editable field is the rectangle where the chosen item is drawn.
    option.editable = false;
    option.frame = box.hasFrame();
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // Any item can be chosen, so each one must fit the same field.
    for (int item = 0; item < box.count(); ++item) {
        const QString text = box.itemText(item);
        CheckRoom(box, text, field.size(),
            TextRoom(box, text, box.itemIcon(item).isNull() ? 0 : box.iconSize().width()), cut);
    }
}

void CheckMenuBar(const QMenuBar &bar, QStringList &cut)
{
    for (QAction *action : bar.actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect place = bar.actionGeometry(action);
        // A title whose place is empty or reaches past the bar's rectangle is not shown whole.
        if (place.isEmpty() || !bar.rect().contains(place))
            cut << QStringLiteral("%1: not whole on the bar").arg(Describe(bar, action->text()));
    }
}

void CheckHeader(const QHeaderView &header, QStringList &cut)
{
    // Only horizontal headers with a model are checked, because headerData is read for the
    // horizontal orientation.
    if (header.orientation() != Qt::Horizontal || header.model() == nullptr)
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int mark = header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        // The text needs a margin on each side. With a text 60 wide and a margin of 4 that is 68;
        // a sorted column with a mark of 8 needs 8 + 4 more, so 80.
        int needs = header.fontMetrics().horizontalAdvance(text) + 2 * margin;
        if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
            needs += mark + margin;
        if (header.sectionSize(section) < needs)
            cut << QStringLiteral("%1: column %2 wide, needs %3")
                       .arg(Describe(header, text))
                       .arg(header.sectionSize(section))
                       .arg(needs);
    }
}

// A list or a page that scrolls sideways hides the ends of its texts, which only a window
// as wide as its screen allows may do. Tables and text fields scroll as their users expect.
void CheckSidewaysScrolling(const QAbstractScrollArea &area, QStringList &cut)
{
    // A QHeaderView is a scroll area too and reaches this check, but it stops here with tables and
    // text fields.
    if (qobject_cast<const QListView *>(&area) == nullptr && qobject_cast<const QScrollArea *>(&area) == nullptr)
        return;
    const QScrollBar &bar = *area.horizontalScrollBar();
    // Nothing is hidden when the scroll bar is turned off or has nothing to scroll.
    if (area.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || bar.maximum() == 0)
        return;
    const QWidget &window = *area.window();
    // A window already as wide as its screen allows may scroll.
    if (window.width() >= WindowRoom(window.screen()).width())
        return;
    // The page step is the width shown and the page step plus the maximum is the whole width. A
    // step of 60 with a maximum of 240 reads "shows 60 of 300".
    cut << QStringLiteral("%1: shows %2 of %3 pixels' width in a window that could be wider")
               .arg(Describe(area, {}))
               .arg(bar.pageStep())
               .arg(bar.pageStep() + bar.maximum());
}

void CheckOwnText(const QWidget &widget, QStringList &cut)
{
    // The text checks are exclusive of each other. The scroll-area check below is a separate `if`,
    // so a widget can also meet it.
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        CheckLabel(*label, cut);
    else if (const auto *check = qobject_cast<const QCheckBox *>(&widget))
        CheckIndicatorButton(*check, QStyle::SE_CheckBoxContents, cut);
    else if (const auto *radio = qobject_cast<const QRadioButton *>(&widget))
        CheckIndicatorButton(*radio, QStyle::SE_RadioButtonContents, cut);
    else if (const auto *push = qobject_cast<const QPushButton *>(&widget))
        CheckPushButton(*push, cut);
    else if (const auto *tool = qobject_cast<const QToolButton *>(&widget))
        CheckToolButton(*tool, cut);
    else if (const auto *box = qobject_cast<const QGroupBox *>(&widget))
        CheckGroupBox(*box, cut);
    else if (const auto *tabs = qobject_cast<const QTabBar *>(&widget))
        CheckTabs(*tabs, cut);
    else if (const auto *dropDown = qobject_cast<const QComboBox *>(&widget))
        CheckDropDown(*dropDown, cut);
    else if (const auto *menus = qobject_cast<const QMenuBar *>(&widget))
        CheckMenuBar(*menus, cut);
    else if (const auto *header = qobject_cast<const QHeaderView *>(&widget))
        CheckHeader(*header, cut);
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(&widget))
        CheckSidewaysScrolling(*area, cut);
}

// A scroll area's page may be larger than the area: it scrolls there.
bool ScrollsInside(const QWidget &parent)
{
    // True only for an area's viewport, whose page may be larger than the viewport itself.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent.parentWidget());
    return area != nullptr && area->viewport() == &parent;
}

// The shown children of `parent` that the window lays out beside each other.
QList<const QWidget *> ShownChildren(const QWidget &parent, const QWidget &window)
{
    QList<const QWidget *> shown;
    for (const QObject *child : parent.children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        // Dialogs and other windows parented here are left out, as are widgets hidden within
        // `window`.
        if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(&window))
            shown.push_back(widget);
    }
    return shown;
}

void CheckPlaces(const QWidget &parent, const QWidget &window, QStringList &cut)
{
    const QList<const QWidget *> shown = ShownChildren(parent, window);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect place = shown[i]->geometry();
        // Sticking out is not reported inside a viewport, because the page scrolls there.
        if (!ScrollsInside(parent) && !parent.rect().contains(place))
            cut << QStringLiteral("%1: sticks out of %2").arg(Describe(*shown[i], {}), Describe(parent, {}));
        // Starting from i + 1 tests each pair once; n children make n(n-1)/2 tests. Rectangles
        // that only touch at an edge, such as 0..99 and 100..199, do not intersect.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (place.intersects(shown[j]->geometry()))
                cut << QStringLiteral("%1 overlaps %2").arg(Describe(*shown[i], {}), Describe(*shown[j], {}));
        }
    }
}

} // namespace

QStringList CutTexts(const QWidget &window)
{
    QStringList cut;
    // CaptionWidth is called again only to put the figure in the report.
    if (!window.windowTitle().isEmpty() && window.width() < CaptionWidth(window))
        cut << QStringLiteral("caption \"%1\": window %2 wide, needs %3")
                   .arg(window.windowTitle())
                   .arg(window.width())
                   .arg(CaptionWidth(window));
    // The loop below checks the places of each widget's children, so the window's own direct
    // children are checked here.
    CheckPlaces(window, window, cut);
    // findChildren searches every level below the window, not just its direct children.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // Widgets in child windows are left out, so they are measured only against their own
        // window.
        if (widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        CheckOwnText(*widget, cut);
        CheckPlaces(*widget, window, cut);
    }
    return cut;
}

} // namespace tavrik::widgets::testing
