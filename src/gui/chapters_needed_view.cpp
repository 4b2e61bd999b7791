/*
 * Mirrors the chapters-needed model into three columns, each a caption over a list. The model
 * decides whether the window is open: Esc and the close button only send a command, and a sync
 * that finds the model no longer visible hides the window.
 */
#include "gui/chapters_needed_view.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>

#include "gui/aid_window_place.h"
#include "gui/cp1252.h"

namespace vc::gui {

ChaptersNeededView::ChaptersNeededView(std::function<void(const std::string&)> command)
    : command_(std::move(command)), status_(new QLabel(this)) {
  setObjectName(QStringLiteral("frmChaptersNeeded"));
  status_->setObjectName(QStringLiteral("lblNeededStatus"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(status_, 0, 0, 1, 3);
  static const char* const names[] = {"Phone", "CW", "Dig"};
  // The index is both the grid column and the place in the model's modes, so the two orders must
  // agree.
  for (int mode = 0; mode < 3; ++mode) {
    captions_[mode] = new QLabel(this);
    captions_[mode]->setObjectName(QStringLiteral("lbl%1Needed").arg(QLatin1String(names[mode])));
    lists_[mode] = new QListWidget(this);
    lists_[mode]->setObjectName(QStringLiteral("lst%1Needed").arg(QLatin1String(names[mode])));
    layout->addWidget(captions_[mode], 1, mode);
    layout->addWidget(lists_[mode], 2, mode);
  }
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(close, &QShortcut::activated, this, [this] { command_("cmdChaptersNeededClose"); });
  setMinimumSize(kLeast);
}

bool ChaptersNeededView::sync(const ChaptersNeededWindow& model, const QWidget& mainWindow, const QRect& room) {
  setWindowTitle(fromCp1252(model.title));
  status_->setText(fromCp1252(model.status));
  status_->setVisible(!model.status.empty());
  for (std::size_t mode = 0; mode < model.modes.size(); ++mode) {
    captions_[mode]->setText(fromCp1252(model.modes[mode].caption));
    // An unchanged list is left alone, so frequent syncs keep its selection and scroll position.
    if (shown_[mode] == model.modes[mode].lines) continue;
    lists_[mode]->clear();
    for (const std::string& line : model.modes[mode].lines) lists_[mode]->addItem(fromCp1252(line));
    shown_[mode] = model.modes[mode].lines;
  }
  // Placed only on opening, at the room's left end; later syncs leave it where the operator moved
  // it.
  if (model.visible && !isVisible()) showInRoom(*this, mainWindow, room, false, QSize(600, 440));
  // Only the change from shown to hidden returns true.
  if (model.visible || !isVisible()) return false;
  hide();
  return true;
}

// The window's close button closes it as Esc does.
void ChaptersNeededView::closeEvent(QCloseEvent* event) {
  // Ignored so that Qt leaves the hiding to sync.
  event->ignore();
  command_("cmdChaptersNeededClose");
}

}  // namespace vc::gui
