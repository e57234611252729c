// Windows that fit the screen they open on at any scale factor. Sizes here are Qt's
// device-independent pixels, as every widget size is.
#pragma once

#include <QScrollArea>
#include <QSize>

class QAbstractButton;
class QScreen;
class QString;
class QWidget;

namespace tavrik::widgets {

// Room for the title bar and borders that the window manager adds around a window.
inline constexpr QSize kWindowFrameAllowance(24, 48);

// The room a window's own area has on `screen` (the primary screen when null), its
// frame's allowance taken off; an empty size when there is no screen.
QSize WindowRoom(const QScreen *screen);

// `page` in a frameless scroll area that scrolls up and down only when the window is
// made lower than the page wants, so that a tall page never pushes a dialog's buttons off
// a small screen; the page keeps its least width.
QScrollArea *Scrolling(QWidget *page);

// `row` in a frameless scroll area that keeps the row's whole height and scrolls it
// sideways when the window is narrower than the row.
QScrollArea *ScrollingSideways(QWidget *row);

// Gives `window` the size `wanted` (the size it hints at when empty), as far as the room
// on its screen allows, and never less than its layout needs (which scrolling pages keep
// small). Called before the first show, it also keeps Qt from opening the window at two
// thirds of the screen.
void FitToScreen(QWidget &window, QSize wanted = {});

// `text` without its mnemonic marks: "&Activate Hot Keys && Hide" is "Activate Hot
// Keys & Hide".
QString WithoutMnemonic(const QString &text);

// Shows `button` with its name `text` (its letter marked with &) or, on a window too
// narrow for the names, with its picture only. Either way Alt and the letter press it,
// its accessible name is the name, and its tool tip says `description`; with the picture
// only the tool tip starts with the name and the keys.
void ShowButtonName(QAbstractButton &button, const QString &text, const QString &description, bool pictureOnly);

} // namespace tavrik::widgets
