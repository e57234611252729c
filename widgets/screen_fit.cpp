#include "screen_fit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace tavrik::widgets {
namespace {

// Asks for the page's whole size: QScrollArea's own hint is cut to a few dozen lines,
// which would give a scroll bar on a screen that has room for the page.
class PageScrollArea final : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        if (widget() == nullptr)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

// A frameless scroll area around `page`, which keeps its own background and takes no
// stop of its own for Tab: the focus goes from field to field, and the area scrolls to
// the one that takes it.
QScrollArea *PlainScrollArea(QWidget *page)
{
    auto *area = new PageScrollArea;
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    return area;
}

} // namespace

QSize WindowRoom(const QScreen *screen)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    return screen->availableGeometry().size() - kWindowFrameAllowance;
}

QScrollArea *Scrolling(QWidget *page)
{
    QScrollArea *area = PlainScrollArea(page);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumWidth(page->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

QScrollArea *ScrollingSideways(QWidget *row)
{
    QScrollArea *area = PlainScrollArea(row);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumHeight(row->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
    return area;
}

void FitToScreen(QWidget &window, QSize wanted)
{
    const QSize room = WindowRoom(window.screen());
    if (room.isEmpty())
        return;
    if (wanted.isEmpty())
        wanted = window.sizeHint();
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSizeHint()));
}

QString WithoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

void ShowButtonName(QAbstractButton &button, const QString &text, const QString &description, bool pictureOnly)
{
    const QString name = WithoutMnemonic(text);
    button.setAccessibleName(name);
    if (!pictureOnly) {
        button.setText(text); // which makes the letter its shortcut
        button.setToolTip(description);
        return;
    }
    button.setText(QString());
    const QKeySequence letter = QKeySequence::mnemonic(text);
    button.setShortcut(letter);
    button.setToolTip(QStringLiteral("%1 (%2)\n%3").arg(name, letter.toString(QKeySequence::NativeText), description));
}

} // namespace tavrik::widgets
