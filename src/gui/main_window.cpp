/*
 * Builds the main window from the model's main form: a scaled canvas of controls, a grid of
 * counters and the menus. build must come before sync and can run again, replacing the window with
 * a new one. After that, clicks and shortcuts reach the session as named commands followed by
 * changed_, and sync brings texts, menu states, title and visibility back from the model. A resize
 * of the canvas takes a separate path through the event filter, which lays out the view and then
 * fits the menu fonts to it.
 */
#include "gui/main_window.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/session.h"
#include "gui/cp1252.h"
#include "gui/menu_bar_style.h"

namespace vc::gui {
namespace {

// The design size of the window in twips; the view scales it to the screen.
constexpr int kMainWidthTwips = 15360, kMainHeightTwips = 9500;

}  // namespace

MainWindow::MainWindow(Session& session, std::string timingNote, std::function<void()> changed)
    : session_(session), timingNote_(std::move(timingNote)), changed_(std::move(changed)) {}

MainWindow::~MainWindow() = default;

// The view and the action map hold plain pointers to the old window's widgets, so they are emptied
// before that window is given up.
void MainWindow::build() {
  view_.reset();
  actions_.clear();
  shortcutKeys_.clear();
  // A reload can come from a handler the old window's widgets are still running.
  if (window_) {
    window_->hide();
    // release keeps the assignment below from deleting the old window at once; deleteLater does it
    // when control is back in the event loop.
    window_.release()->deleteLater();
  }
  window_ = std::make_unique<QMainWindow>();
  canvas_ = new QWidget(window_.get());
  QPalette blue = canvas_->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 160));
  canvas_->setPalette(blue);
  canvas_->setAutoFillBackground(true);
  canvas_->installEventFilter(this);
  window_->setCentralWidget(canvas_);
  window_->resize(1280, 800);
  view_ = std::make_unique<FormView>(canvas_, session_, changed_);
  // The widgets have to exist before the hints and the counter grid, which look them up by their
  // controls.
  view_->bind(session_.form().controls(), kMainWidthTwips, kMainHeightTwips);
  for (const Control* hint : {&session_.form().txtF1F8, &session_.form().txtF9})
    view_->widgetOf(hint)->setToolTip(QString::fromStdString(timingNote_));
  buildCounterGrid();
  buildMenus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed before the view is made, hence the test of view_. The result is false
  // on every path, so the canvas still handles its own events.
  if (event->type() != QEvent::Resize || watched != canvas_ || !view_) return false;
  view_->layout();
  // The menu bar's captions scale with the window's, so every menu stays on the bar; its menus
  // are windows of their own, which take no font from the bar, and are given it.
  QMenuBar* bar = window_->menuBar();
  if (bar->font().pixelSize() != view_->fontPixels()) {
    QFont font = bar->font();
    font.setPixelSize(view_->fontPixels());
    bar->setFont(font);
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setFont(font);
  }
  return false;
}

// Row 0 holds the headings, row 1 the band captions, and the modes start at row 2. The mode
// captions stand in column 0 and again in column kBandRows, to the right of the bands.
void MainWindow::buildCounterGrid() {
  MainForm& form = session_.form();
  auto* frame = static_cast<QGroupBox*>(view_->widgetOf(&form.frmCounters));
  // The frame's caption and its labels stand on the navy background, like the window's others.
  QPalette captions = frame->palette();
  captions.setColor(QPalette::WindowText, Qt::white);
  frame->setPalette(captions);
  auto* grid = new QGridLayout(frame);
  auto caption = [frame](const std::string& text) {
    auto* label = new QLabel(fromCp1252(text), frame);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  grid->addWidget(caption("      B A N D"), 0, 1, 1, 8);
  grid->addWidget(caption("M  O  D  E"), 0, 0);
  for (int band = 0; band < kBandRows - 1; ++band) grid->addWidget(caption(kGridBandCaptions[band]), 1, band + 1);
  for (int mode = 0; mode < kModeColumns; ++mode) {
    grid->addWidget(caption(kGridModeCaptions[mode]), mode + 2, 0);
    grid->addWidget(caption(kGridModeCaptions[mode]), mode + 2, kBandRows);
    for (int band = 0; band < kBandRows; ++band) {
      QWidget* box = view_->widgetOf(&form.gridBox(band, mode));
      // The box was created on the canvas and moves into the frame, so that it is placed and
      // hidden with it. The view keeps its pointer and goes on syncing it.
      box->setParent(frame);
      // Band 0 goes to column 1 and so on; the last one skips the repeated mode captions and
      // stands in column kBandRows + 1, without a band caption.
      grid->addWidget(box, mode + 2, band < kBandRows - 1 ? band + 1 : kBandRows + 1);
    }
  }
}

void MainWindow::buildMenus() {
  QMenuBar* bar = window_->menuBar();
  auto* style = new MenuBarStyle;
  // setStyle doesn't take ownership, so the bar is made the style's parent and deletes it.
  style->setParent(bar);
  bar->setStyle(style);
  for (const MenuEntry& entry : session_.form().menu.menus()) {
    if (entry.actsWhenClicked) {
      QAction* action = bar->addAction(fromCp1252(entry.caption));
      // The name is copied into the handler, which therefore doesn't depend on the menu entry
      // staying in place.
      QObject::connect(action, &QAction::triggered, action, [this, name = entry.name] {
        session_.command(name);
        changed_();
      });
      actions_[entry.name] = action;
      continue;
    }
    addMenuEntries(bar->addMenu(fromCp1252(entry.caption)), entry);
  }
}

void MainWindow::addMenuEntries(QMenu* menu, const MenuEntry& parent) {
  // A menu is recorded by the action that opens it, so syncMenus can hide or disable a whole
  // submenu like a single entry.
  actions_[parent.name] = menu->menuAction();
  for (const MenuEntry& entry : parent.children) {
    if (!entry.children.empty()) {
      addMenuEntries(menu->addMenu(fromCp1252(entry.caption)), entry);
      continue;
    }
    QAction* action = menu->addAction(fromCp1252(entry.caption));
    auto choose = [this, name = entry.name] {
      session_.command(name);
      changed_();
    };
    QObject::connect(action, &QAction::triggered, action, choose);
    actions_[entry.name] = action;
    if (entry.shortcut.empty()) continue;
    QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(entry.shortcut));
    // The key and its modifiers are kept as one number, for the first key press of the sequence
    // only.
    shortcutKeys_.insert(sequence[0].toCombined());
    if (entry.visible) {
      action->setShortcut(sequence);
    } else {
      // A hidden menu entry's shortcut still works: the window itself carries it.
      auto* windowAction = new QAction(window_.get());
      windowAction->setShortcut(sequence);
      QObject::connect(windowAction, &QAction::triggered, windowAction, choose);
      window_->addAction(windowAction);
    }
  }
}

// The contents, menus and title are brought up to date before the window is shown. It is maximized
// only when it goes from hidden to visible, so a size the operator gave it survives later syncs.
void MainWindow::sync() {
  view_->sync();
  syncMenus();
  const MainForm& form = session_.form();
  window_->setWindowTitle(fromCp1252(form.title));
  if (form.visible && !window_->isVisible()) window_->showMaximized();
  if (!form.visible && window_->isVisible()) window_->hide();
}

void MainWindow::syncMenus() {
  const MenuBar& menu = session_.form().menu;
  for (auto& [name, action] : actions_) {
    // A name the model's menu doesn't find leaves its action as it is.
    if (const MenuEntry* entry = menu.find(name)) {
      action->setVisible(entry->visible);
      action->setEnabled(entry->enabled);
    }
  }
}

}  // namespace vc::gui
