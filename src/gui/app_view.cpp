#include "gui/app_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>

#include "app/session.h"
#include "gui/aid_window_place.h"
#include "gui/key_input.h"
#include "gui/qt_operator.h"

namespace vc::gui {
namespace {

int shortcutCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  return qtKey | static_cast<int>(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
}

}  // namespace

AppView::AppView(Session& session, std::string timingNote)
    : session_(session),
      main_(session, std::move(timingNote), [this] { sync(); }),
      login_(session, [this] { sync(); }),
      contactEdit_(session, [this] { sync(); }) {
  qApp->installEventFilter(this);
}

AppView::~AppView() { qApp->removeEventFilter(this); }

QWidget* AppView::activeWindow() const {
  if (contactEditWindow() && contactEditWindow()->isVisible()) return contactEditWindow();
  if (loginWindow() && loginWindow()->isVisible()) return loginWindow();
  return mainWindow();
}

void AppView::open() {
  login_.build();
  rebuildMainWindow();
  contactEdit_.build();
  buildAidWindows();
  sync();
}

void AppView::rebuildMainWindow() {
  builtGeneration_ = session_.generation();
  pressed_.clear();
  main_.build();
}

// The aid windows stand beside the main window; the operator goes on logging while they are up.
void AppView::buildAidWindows() {
  auto command = [this](const std::string& name) {
    session_.command(name);
    sync();
  };
  auto savePicture = [this](std::string png) {
    session_.form().rateGraph.picture = std::move(png);
    session_.command("cmdSaveRatePicture");
    sync();
  };
  rateGraph_ = std::make_unique<RateGraphView>(command, savePicture);
  chaptersNeeded_ = std::make_unique<ChaptersNeededView>(command);
}

QWidget* AppView::prepareForBox() {
  sync();
  return activeWindow();
}

void AppView::sync() {
  if (ended_ || syncing_ || !mainWindow()) return;
  const bool boxOpen = dialogOpen();
  if (boxOpen && (session_.endRequested() || builtGeneration_ != session_.generation())) return;
  if (session_.endRequested()) {
    ended_ = true;
    for (auto& [name, timer] : timers_) timer->stop();
    mainWindow()->hide();
    loginWindow()->hide();
    if (rateGraph_) rateGraph_->hide();
    if (chaptersNeeded_) chaptersNeeded_->hide();
    QApplication::quit();
    return;
  }
  syncing_ = true;
  if (builtGeneration_ != session_.generation()) rebuildMainWindow();
  main_.sync();
  login_.sync(mainWindow());
  contactEdit_.sync(mainWindow());
  syncAidWindows();
  syncTimers();
  if (!boxOpen) syncFocus();
  syncing_ = false;
}

// The aid windows open beside the entry row, never over it, and leave the keyboard where it
// was; closing one hands the keyboard back to the main window.
void AppView::syncAidWindows() {
  MainForm& form = session_.form();
  const bool graphWasOpen = rateGraph_->isVisible(), neededWasOpen = chaptersNeeded_->isVisible();
  QRect aboveRow;
  if (form.rateGraph.visible || form.chaptersNeeded.visible) {
    QWidget* canvas = mainWindow()->centralWidget();
    int rowTop = canvas->height();
    for (const Control* control : std::initializer_list<const Control*>{&form.txtNewChap, &form.lstPartialCheck,
                                                                        &form.lblDate, &form.lblRadio})
      rowTop = std::min(rowTop, main_.view()->widgetOf(control)->geometry().top());
    aboveRow = QRect(canvas->mapToGlobal(QPoint(0, 0)), QSize(canvas->width(), rowTop));
  }
  const QWidget& main = *mainWindow();
  const bool graphClosed = rateGraph_->sync(form.rateGraph, main, aidWindowRoom(main, aboveRow, RateGraphView::kLeast));
  const bool neededClosed =
      chaptersNeeded_->sync(form.chaptersNeeded, main, aidWindowRoom(main, aboveRow, ChaptersNeededView::kLeast));
  const bool opened = (!graphWasOpen && rateGraph_->isVisible()) || (!neededWasOpen && chaptersNeeded_->isVisible());
  // A window system that hands the keyboard to every new window gets it taken back.
  if (graphClosed || neededClosed || (opened && mainWindow()->isVisible())) mainWindow()->activateWindow();
}

void AppView::syncTimers() {
  for (IntervalTimer* model : session_.form().timers()) {
    std::unique_ptr<QTimer>& timer = timers_[model->name];
    if (!timer) {
      timer = std::make_unique<QTimer>();
      QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, name = model->name] {
        // Under a message box the handler that opened it is still running: the tick runs
        // alone and what that handler left pending waits for it.
        if (dialogOpen())
          session_.tickUnderOpenBox(name);
        else
          session_.tick(name);
        sync();
      });
    }
    if (model->intervalMs > 0 && timer->interval() != model->intervalMs) timer->setInterval(model->intervalMs);
    if (model->enabled && model->intervalMs > 0 && !timer->isActive()) timer->start();
    if (!model->enabled && timer->isActive()) timer->stop();
  }
}

void AppView::syncFocus() {
  // The menu bar and its menus keep the keyboard while the operator is in them.
  if (QApplication::activePopupWidget() || mainWindow()->menuBar()->hasFocus()) return;
  const bool loginActive = session_.login().visible;
  QWidget* widget = loginActive ? login_.view()->widgetOf(session_.login().focus)
                                : main_.view()->widgetOf(session_.form().focus);
  if (session_.contactEdit().visible) widget = contactEdit_.view()->widgetOf(session_.contactEdit().focus);
  if (widget && QApplication::focusWidget() != widget && widget->isVisible()) widget->setFocus(Qt::OtherFocusReason);
}

AppView::Window AppView::windowOf(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return Window::None;
  QWidget* window = widget->window();
  if (window == mainWindow()) return Window::Main;
  if (window == loginWindow()) return Window::Login;
  if (window == contactEditWindow()) return Window::ContactEdit;
  return Window::None;
}

FormView* AppView::viewOf(Window window) const {
  switch (window) {
    case Window::Main: return main_.view();
    case Window::Login: return login_.view();
    case Window::ContactEdit: return contactEdit_.view();
    case Window::None: break;
  }
  return nullptr;
}

bool AppView::isOurs(QObject* object) const { return windowOf(object) != Window::None; }

// A double click on a line of the recent-log view or of a search's result opens that contact.
bool AppView::openLineOfView(QObject* watched, QMouseEvent* event) {
  if (windowOf(watched) != Window::Main) return false;
  MainForm& form = session_.form();
  Control* control = main_.view()->controlOf(static_cast<QWidget*>(watched));
  if (control != &form.txtRecentLog && control != &form.txtPrevCon) return false;
  auto* box = static_cast<TextBox*>(control);
  auto* view = qobject_cast<QPlainTextEdit*>(main_.view()->widgetOf(box));
  if (!view) return false;
  const int row = view->cursorForPosition(view->viewport()->mapFrom(static_cast<QWidget*>(watched),
                                                                     event->position().toPoint()))
                      .blockNumber();
  session_.lineDoubleClicked(*box, row);
  sync();
  return true;
}

bool AppView::eventFilter(QObject* watched, QEvent* event) {
  if (ended_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      return openLineOfView(watched, static_cast<QMouseEvent*>(event));
    case QEvent::ShortcutOverride: {
      // A line edit would claim Ctrl+X and the like for itself; the menu's shortcuts win.
      auto* key = static_cast<QKeyEvent*>(event);
      return isOurs(watched) && windowOf(watched) != Window::ContactEdit &&
             main_.isShortcut(shortcutCode(key->key(), key->modifiers()));
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (handleMenuKey(watched, static_cast<QKeyEvent*>(event))) return true;
      if (walkingMenus_ || !isOurs(watched) || watched != QApplication::focusWidget()) return false;
      return handleKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
      if (syncing_ || !isOurs(watched) || static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        return false;
      auto* widget = static_cast<QWidget*>(watched);
      const Window window = windowOf(widget);
      Control* control = viewOf(window)->controlOf(widget);
      if (!control) return false;
      if (window == Window::ContactEdit)
        session_.contactEditFocusRequested(*control);
      else if (window == Window::Login)
        session_.loginFocusRequested(*control);
      else if (control != session_.form().focus)
        session_.focusRequested(*control);
      sync();
      return false;
    }
    default:
      return false;
  }
}

// While the menu bar or one of its menus is in use, the keys are theirs. A menu that is open
// takes them itself; when the arrows have moved on to an entry of the bar without a menu
// ("&Clear", "E&Xit"), or a menu was closed with Escape, the bar is still highlighted without
// having the keyboard: the keys are handed to it. A key the bar has no use for ends the walk
// through the menus and does what it does in the window.
bool AppView::handleMenuKey(QObject* watched, QKeyEvent* event) {
  QMenuBar* bar = mainWindow() ? mainWindow()->menuBar() : nullptr;
  if (!bar) return false;
  if (QWidget* popup = QApplication::activePopupWidget()) {
    walkingMenus_ = qobject_cast<QMenu*>(popup) != nullptr;
    return false;
  }
  if (watched == bar) {
    walkingMenus_ = bar->activeAction() != nullptr;
    return false;
  }
  // The key handed to the bar comes back here on its way up to the bar's window.
  if (handingToMenuBar_) return false;
  if (!walkingMenus_ || !bar->activeAction()) {
    walkingMenus_ = false;
    return false;
  }
  // A box that came up meanwhile (a shortcut's command) takes its own keys.
  if (windowOf(watched) != Window::Main) return false;
  if (event->type() != QEvent::KeyPress) return true;
  if (handToMenuBar(bar, event)) {
    walkingMenus_ = bar->activeAction() != nullptr;
    return true;
  }
  QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  handToMenuBar(bar, &leave);
  walkingMenus_ = false;
  return false;
}

bool AppView::handToMenuBar(QMenuBar* bar, QKeyEvent* event) {
  handingToMenuBar_ = true;
  event->accept();
  QApplication::sendEvent(bar, event);
  handingToMenuBar_ = false;
  return event->isAccepted();
}

bool AppView::handleKey(QObject* receiver, QKeyEvent* event) {
  auto* widget = static_cast<QWidget*>(receiver);
  const Window window = windowOf(widget);
  if (window == Window::ContactEdit) return contactEdit_.handleKey(widget, event);
  const bool inLogin = window == Window::Login;
  Control* control = viewOf(window)->controlOf(widget);
  const Key key = keyOf(event->key());
  const bool plain = withoutCtrlOrAlt(*event);

  if (event->type() == QEvent::KeyRelease) return handleKeyRelease(control, window, event);
  if (!event->isAutoRepeat()) pressed_[event->key()] = {window, plain && !(event->modifiers() & Qt::ShiftModifier)};

  // Enter presses a focused button, as Space does.
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && plain && key == Key::Enter) {
    button->click();
    return true;
  }

  if ((key == Key::Tab || key == Key::BackTab) && plain) {
    if (inLogin)
      session_.loginTab(key == Key::BackTab);
    else
      session_.tab(key == Key::BackTab);
    sync();
    return true;
  }
  if (inLogin && key == Key::Escape && plain) {
    login_.closeAsked();
    return true;
  }
  // Ctrl+Down and Ctrl+Up walk the log search's hits, for Enter to open one.
  const bool ctrlAlone = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  if (!inLogin && ctrlAlone && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
    session_.command(event->key() == Qt::Key_Down ? "cmdNextSearchHit" : "cmdPreviousSearchHit");
    sync();
    return true;
  }
  // A field's own key rules come first (the partial check walked from the callsign field).
  if (!inLogin && control && plain && key != Key::Other && session_.keyDownIn(*control, key)) {
    sync();
    return true;
  }
  const bool arrow = key == Key::Up || key == Key::Down;
  if (!inLogin && key != Key::Other && key != Key::Enter && !arrow) {
    session_.keyDown(key);
    sync();
    return true;
  }

  return typeIntoField(session_, widget, control, event, [this] { sync(); });
}

// The window's key-up keys act for a key pressed alone; a key that was pressed with Ctrl, Shift
// or Alt, whose press was a menu shortcut, or whose press was in another window (the Esc that
// closed the login window), does nothing more when it is let go.
bool AppView::handleKeyRelease(Control* control, Window window, QKeyEvent* event) {
  if (event->isAutoRepeat()) return false;
  const auto press = pressed_.find(event->key());
  if (press == pressed_.end()) return false;
  const Press pressed = press->second;
  pressed_.erase(press);
  if (pressed.window != window) return false;
  const Key key = keyOf(event->key());
  if (window == Window::Main && pressed.alone) session_.keyUp(key);
  if (control && !session_.endRequested()) session_.keyReleasedIn(*control);
  sync();
  return functionKeyNumber(key) != 0 || key == Key::Escape;
}

}  // namespace vc::gui
