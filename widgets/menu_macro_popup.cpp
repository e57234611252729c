/*
 * Shows a menu macro as a QMenu. A disabled widget action draws the title banner with MenuTitle,
 * and each line becomes an action that carries its index as data. The chosen action's data is
 * returned as the line index.
 */
#include "menu_macro_popup.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <QWidgetAction>

namespace tavrik::widgets {

namespace {

// Built afresh on each call; both the size computation and the painting use it, so the banner's
// size matches its text.
QFont TitleFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// White on blue in a black frame with a one-pixel sunken inner edge; as large as its
// text plus 10 pixels each way.
class MenuTitle final : public QWidget {
public:
    MenuTitle(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        const QFontMetrics metrics(TitleFont());
        // Example: text 100 pixels wide in a font 28 pixels high gives a 110 by 38 widget.
        setFixedSize(metrics.horizontalAdvance(m_text) + 10, metrics.height() + 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect outer = rect();
        painter.fillRect(outer, Qt::black);
        // One pixel in from the edge leaves the black frame; the dark grey top and left lines and
        // the white bottom and right lines make the sunken look.
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        painter.fillRect(inner, QColor(0, 0, 255));
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
        painter.setFont(TitleFont());
        painter.drawText(inner, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

} // namespace

std::optional<size_t> ShowMenuMacroPopup(QWidget *owner, const macros::MenuMacro &menu, const QPoint &at)
{
    QMenu popup(owner);
    auto *title = new QWidgetAction(&popup);
    title->setDefaultWidget(new MenuTitle(QString::fromStdString(menu.title), &popup));
    // Disabled so that it cannot be picked; should exec still return it, it counts as a dismissal
    // below.
    title->setEnabled(false);
    popup.addAction(title);
    for (size_t line = 0; line < menu.lines.size(); ++line) {
        QAction *action = popup.addAction(QString::fromStdString(menu.lines[line].name));
        // The index is stored, not looked up by text, so lines with the same name still map to
        // distinct lines.
        action->setData(static_cast<qulonglong>(line));
    }
    // Centred horizontally on the point, its top edge on it.
    const QAction *chosen = popup.exec(QPoint(at.x() - popup.sizeHint().width() / 2, at.y()));
    if (chosen == nullptr || chosen == title)
        return std::nullopt;
    return static_cast<size_t>(chosen->data().toULongLong());
}

} // namespace tavrik::widgets
