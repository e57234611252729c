// The popup of a menu macro: its title drawn as a banner, then one item per line.
#pragma once

#include "macros/macro_record.h"

#include <QPoint>

#include <optional>

class QWidget;

namespace tavrik::widgets {

// Shows the popup centred horizontally on `at` (screen coordinates) and waits for a choice: the index of the
// chosen line, or nothing when the popup was dismissed.
std::optional<size_t> ShowMenuMacroPopup(QWidget *owner, const macros::MenuMacro &menu, const QPoint &at);

} // namespace tavrik::widgets
