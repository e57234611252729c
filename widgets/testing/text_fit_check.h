// A test's check that a shown window gives each of its texts the room the text needs:
// longer translations must neither be cut off nor run into their neighbours.
#pragma once

#include <QStringList>

class QWidget;

namespace tavrik::widgets::testing {

// What of the shown `window` is cut off or overlaps, one line each; empty when nothing is.
// Looked at: the window's caption (by the estimate of widgets/caption_width.h), labels (a word-wrapped one by the
// height its width needs), buttons, check boxes and radio buttons (by the room their style draws the text in), tool
// buttons, group box titles, tabs, the items of lists that drop down, menu bars, the columns' headers, lists and pages
// that scroll sideways in a window that could be wider, and siblings that overlap or stick out of their parent. Widgets
// that scroll in an area count as inside it.
QStringList CutTexts(const QWidget &window);

} // namespace tavrik::widgets::testing
