#include "caption_width.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

namespace tavrik::widgets {

int CaptionWidth(const QWidget &window)
{
    QFont title = window.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    // An icon and three buttons (minimise, maximise, close), each about a line high and
    // square, and the frame's margins.
    constexpr int kTitleBarButtons = 4;
    const int buttons = kTitleBarButtons * (metrics.height() + 8) + 4 * metrics.averageCharWidth();
    return metrics.horizontalAdvance(window.windowTitle()) + buttons;
}

void FitCaption(QWidget &window)
{
    // An empty item adds no spacing; its width counts towards the layout's minimum. A
    // grid takes it as a row of its own across every column, not as a further column.
    auto *strut = new QSpacerItem(CaptionWidth(window), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *grid = qobject_cast<QGridLayout *>(window.layout()))
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    else
        window.layout()->addItem(strut);
}

} // namespace tavrik::widgets
