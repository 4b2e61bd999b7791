#pragma once
// Where the aid windows (the rate graph, the chapters needed) stand: never over the main
// window's entry row, and opened without taking the keyboard, so typing goes on in the row.

#include <QRect>
#include <QSize>

class QWidget;

namespace vc::gui {

// The room for the aid windows, frames included: beside or below the main window on its
// screen when `least` fits there, else `aboveRow`, the part of the main window's working area
// (global, under its menu bar) above its entry row and the aids beside it.
QRect aidWindowRoom(const QWidget& mainWindow, const QRect& aboveRow, QSize least);

// Shows `window` at the left or right end of `room` (`atRight`), as big as `wanted` where the
// room allows (half its width at most), in front of `mainWindow` and without activating it.
void showInRoom(QWidget& window, const QWidget& mainWindow, const QRect& room, bool atRight, QSize wanted);

}  // namespace vc::gui
