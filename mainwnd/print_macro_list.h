// File "P&rint": the macro list as a table on the printer, or in a PDF file.
#pragma once

#include "macros/macro_list.h"
#include "platform/message_boxes.h"
#include "print_layout.h"

#include <string_view>
#include <vector>

class QPrinter;
class QWidget;

namespace tavrik::mainwnd {

// Draws the list on a printer that is already set up, in the printer's default font, as a
// document named `title`. False when the printer would not start a document.
[[nodiscard]] bool PrintMacroListOn(QPrinter &printer, std::string_view title, const std::vector<PrintRow> &rows);

// The command: the print dialog (anything but OK ends it), then the list under its file
// name, with the wait cursor. A printer that will not start gets an error box.
void PrintMacroList(QWidget *parent, const macros::MacroList &list, platform::MessageBoxes &boxes);

} // namespace tavrik::mainwnd
