// The width a window needs for the window manager to show its whole caption.
#pragma once

class QWidget;

namespace tavrik::widgets {

// The caption of `window` in the bold face most window managers draw titles in, and room
// beside it for the frame's icon and its buttons. The title font is the window manager's
// own and unknown here, so this is an estimate on the side of too wide.
int CaptionWidth(const QWidget &window);

// Keeps `window` from being narrower than CaptionWidth(), by a strut of that width at the
// end of its layout, which must exist; the layout's other items still count as before.
void FitCaption(QWidget &window);

} // namespace tavrik::widgets
