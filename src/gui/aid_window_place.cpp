#include "gui/aid_window_place.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace vc::gui {
namespace {

// What a frame adds to a window's inside: the main window's, the best guess before the window
// manager has framed a new one.
QSize frameOf(const QWidget& mainWindow) {
  const QSize added = mainWindow.frameGeometry().size() - mainWindow.geometry().size();
  return {std::max(added.width(), 8), std::max(added.height(), 32)};
}

}  // namespace

QRect aidWindowRoom(const QWidget& mainWindow, const QRect& aboveRow, QSize least) {
  const QRect screen = mainWindow.screen()->availableGeometry();
  const QRect main = mainWindow.frameGeometry();
  const QRect right(QPoint(main.right() + 1, screen.top()), screen.bottomRight());
  const QRect below(QPoint(screen.left(), main.bottom() + 1), screen.bottomRight());
  for (const QRect& beside : {right, below})
    if (beside.width() >= least.width() && beside.height() >= least.height()) return beside;
  return aboveRow & screen;
}

void showInRoom(QWidget& window, const QWidget& mainWindow, const QRect& room, bool atRight, QSize wanted) {
  const QSize frame = frameOf(mainWindow);
  // Half the room's width at most, so that both windows stand side by side.
  const QSize inside =
      wanted.boundedTo(QSize(room.width() / 2, room.height()) - frame).expandedTo(window.minimumSize());
  window.resize(inside);
  window.move(atRight ? room.right() + 1 - (inside.width() + frame.width()) : room.left(), room.top());
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // A dialog window of the main window's (not a modal one) stays in front of it while the
  // operator works there; window managers keep only such windows in front of their owner.
  if (window.windowType() != Qt::Dialog) window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  window.winId();  // the native window, to be told whose it is before it shows
  window.windowHandle()->setTransientParent(mainWindow.windowHandle());
  window.show();
}

}  // namespace vc::gui
