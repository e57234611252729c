// Running a modal dialog that may hide while it is open.
#pragma once

class QDialog;

namespace tavrik::widgets {

// Shows `dialog` application-modal and waits until it is finished (accepted or rejected);
// true when accepted. Unlike QDialog::exec(), hiding the dialog does not end the wait, so
// a dialog that hides itself and its owners for a recording is still open, in place,
// when the recording ends.
bool RunModal(QDialog &dialog);

} // namespace tavrik::widgets
