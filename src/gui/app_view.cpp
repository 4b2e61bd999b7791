#include "gui/app_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "app/session.h"
#include "gui/cp1252.h"
#include "gui/qt_operator.h"

namespace vc::gui {
namespace {

// The design size of each window in twips; the view scales it to the screen.
constexpr int kMainWidthTwips = 15360, kMainHeightTwips = 9500;
constexpr int kLoginWidthTwips = 10000, kLoginHeightTwips = 3900;
constexpr double kPixelsPerTwipOnLogin = 1.0 / 12.0;
constexpr int kContactEditWidthTwips = 10100, kContactEditHeightTwips = 2400;

Key keyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Insert:
      return Key::Insert;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Tab:
      return Key::Tab;
    case Qt::Key_Backtab:
      return Key::BackTab;
    default:
      break;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (qtKey - Qt::Key_F1));
  return Key::Other;
}

int shortcutCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  return qtKey | static_cast<int>(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
}

}  // namespace

AppView::AppView(Session& session, std::string timingNote)
    : session_(session), timingNote_(std::move(timingNote)) {
  qApp->installEventFilter(this);
}

AppView::~AppView() { qApp->removeEventFilter(this); }

QWidget* AppView::activeWindow() const {
  if (contactEdit_ && contactEdit_->isVisible()) return contactEdit_.get();
  if (login_ && login_->isVisible()) return login_.get();
  return main_.get();
}

void AppView::open() {
  buildLoginWindow();
  buildMainWindow();
  buildContactEditWindow();
  buildAidWindows();
  sync();
}

void AppView::buildMainWindow() {
  builtGeneration_ = session_.generation();
  mainView_.reset();
  actions_.clear();
  shortcutKeys_.clear();
  pressed_.clear();
  // A reload can come from a handler the old window's widgets are still running.
  if (main_) {
    main_->hide();
    main_.release()->deleteLater();
  }
  main_ = std::make_unique<QMainWindow>();
  mainCanvas_ = new QWidget(main_.get());
  QPalette blue = mainCanvas_->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 160));
  mainCanvas_->setPalette(blue);
  mainCanvas_->setAutoFillBackground(true);
  mainCanvas_->installEventFilter(this);
  main_->setCentralWidget(mainCanvas_);
  main_->resize(1280, 800);
  mainView_ = std::make_unique<FormView>(mainCanvas_, session_, [this] { sync(); });
  mainView_->bind(session_.form().controls(), kMainWidthTwips, kMainHeightTwips);
  for (const Control* hint : {&session_.form().txtF1F8, &session_.form().txtF9})
    mainView_->widgetOf(hint)->setToolTip(QString::fromStdString(timingNote_));
  buildCounterGrid();
  buildMenus();
}

void AppView::buildCounterGrid() {
  MainForm& form = session_.form();
  auto* frame = static_cast<QGroupBox*>(mainView_->widgetOf(&form.frmCounters));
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
      QWidget* box = mainView_->widgetOf(&form.gridBox(band, mode));
      box->setParent(frame);
      grid->addWidget(box, mode + 2, band < kBandRows - 1 ? band + 1 : kBandRows + 1);
    }
  }
}

void AppView::buildLoginWindow() {
  login_ = std::make_unique<QWidget>();
  login_->setWindowTitle(fromCp1252(session_.login().title));
  login_->setFixedSize(static_cast<int>(kLoginWidthTwips * kPixelsPerTwipOnLogin),
                       static_cast<int>(kLoginHeightTwips * kPixelsPerTwipOnLogin));
  loginView_ = std::make_unique<FormView>(login_.get(), session_, [this] { sync(); });
  loginView_->bind(session_.login().controls(), kLoginWidthTwips, kLoginHeightTwips);
  QPalette blue = login_->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 160));
  login_->setPalette(blue);
  if (auto* button = qobject_cast<QAbstractButton*>(loginView_->widgetOf(&session_.login().cmdLoginData)))
    button->setText(fromCp1252(session_.login().cmdLoginDataCaption));
}

// The edit window is modal: the log can't grow under a contact being corrected.
void AppView::buildContactEditWindow() {
  ContactEditForm& form = session_.contactEdit();
  contactEdit_ = std::make_unique<QWidget>();
  contactEdit_->setWindowTitle(fromCp1252(form.title));
  contactEdit_->setWindowModality(Qt::ApplicationModal);
  contactEdit_->setFixedSize(static_cast<int>(kContactEditWidthTwips * kPixelsPerTwipOnLogin),
                             static_cast<int>(kContactEditHeightTwips * kPixelsPerTwipOnLogin));
  contactEditView_ = std::make_unique<FormView>(contactEdit_.get(), session_, [this] { sync(); });
  contactEditView_->bind(form.controls(), kContactEditWidthTwips, kContactEditHeightTwips);
  QPalette blue = contactEdit_->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 160));
  contactEdit_->setPalette(blue);
  contactEdit_->setAutoFillBackground(true);
  for (auto& [button, caption] : form.buttons())
    if (auto* widget = qobject_cast<QAbstractButton*>(contactEditView_->widgetOf(button)))
      widget->setText(fromCp1252(caption));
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

void AppView::buildMenus() {
  QMenuBar* bar = main_->menuBar();
  for (const MenuEntry& entry : session_.form().menu.menus()) {
    if (entry.actsWhenClicked) {
      QAction* action = bar->addAction(fromCp1252(entry.caption));
      QObject::connect(action, &QAction::triggered, action, [this, name = entry.name] {
        session_.command(name);
        sync();
      });
      actions_[entry.name] = action;
      continue;
    }
    addMenuEntries(bar->addMenu(fromCp1252(entry.caption)), entry);
  }
}

void AppView::addMenuEntries(QMenu* menu, const MenuEntry& parent) {
  actions_[parent.name] = menu->menuAction();
  for (const MenuEntry& entry : parent.children) {
    if (!entry.children.empty()) {
      addMenuEntries(menu->addMenu(fromCp1252(entry.caption)), entry);
      continue;
    }
    QAction* action = menu->addAction(fromCp1252(entry.caption));
    auto choose = [this, name = entry.name] {
      session_.command(name);
      sync();
    };
    QObject::connect(action, &QAction::triggered, action, choose);
    actions_[entry.name] = action;
    if (entry.shortcut.empty()) continue;
    QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(entry.shortcut));
    shortcutKeys_.insert(sequence[0].toCombined());
    if (entry.visible) {
      action->setShortcut(sequence);
    } else {
      // A hidden menu entry's shortcut still works: the window itself carries it.
      auto* windowAction = new QAction(main_.get());
      windowAction->setShortcut(sequence);
      QObject::connect(windowAction, &QAction::triggered, windowAction, choose);
      main_->addAction(windowAction);
    }
  }
}

QWidget* AppView::prepareForBox() {
  sync();
  return activeWindow();
}

void AppView::sync() {
  if (ended_ || syncing_ || !main_) return;
  const bool boxOpen = dialogOpen();
  if (boxOpen && (session_.endRequested() || builtGeneration_ != session_.generation())) return;
  if (session_.endRequested()) {
    ended_ = true;
    for (auto& [name, timer] : timers_) timer->stop();
    if (main_) main_->hide();
    if (login_) login_->hide();
    if (rateGraph_) rateGraph_->hide();
    if (chaptersNeeded_) chaptersNeeded_->hide();
    QApplication::quit();
    return;
  }
  syncing_ = true;
  if (builtGeneration_ != session_.generation()) buildMainWindow();
  mainView_->sync();
  loginView_->sync();
  contactEditView_->sync();
  // Closing an aid window hands the keyboard back to the main window.
  const bool graphClosed = rateGraph_->sync(session_.form().rateGraph);
  const bool neededClosed = chaptersNeeded_->sync(session_.form().chaptersNeeded);
  if (graphClosed || neededClosed) main_->activateWindow();
  syncMenus();
  syncTimers();
  syncWindows();
  if (!boxOpen) syncFocus();
  syncing_ = false;
}

void AppView::syncMenus() {
  const MenuBar& menu = session_.form().menu;
  for (auto& [name, action] : actions_) {
    if (const MenuEntry* entry = menu.find(name)) {
      action->setVisible(entry->visible);
      action->setEnabled(entry->enabled);
    }
  }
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

void AppView::syncWindows() {
  const MainForm& form = session_.form();
  main_->setWindowTitle(fromCp1252(form.title));
  if (form.visible && !main_->isVisible()) main_->showMaximized();
  if (!form.visible && main_->isVisible()) main_->hide();
  if (session_.login().visible && !login_->isVisible()) {
    login_->show();
    login_->raise();
    login_->activateWindow();
  }
  if (!session_.login().visible && login_->isVisible()) login_->hide();
  const bool editing = session_.contactEdit().visible;
  if (editing && !contactEdit_->isVisible()) {
    contactEdit_->show();
    contactEdit_->raise();
    contactEdit_->activateWindow();
  }
  if (!editing && contactEdit_->isVisible()) {
    contactEdit_->hide();
    main_->activateWindow();  // the operator goes on where the window was opened from
  }
}

void AppView::syncFocus() {
  // The menu bar and its menus keep the keyboard while the operator is in them.
  if (QApplication::activePopupWidget() || main_->menuBar()->hasFocus()) return;
  const bool loginActive = session_.login().visible;
  QWidget* widget = loginActive ? loginView_->widgetOf(session_.login().focus)
                                : mainView_->widgetOf(session_.form().focus);
  if (session_.contactEdit().visible) widget = contactEditView_->widgetOf(session_.contactEdit().focus);
  if (widget && QApplication::focusWidget() != widget && widget->isVisible()) widget->setFocus(Qt::OtherFocusReason);
}

AppView::Window AppView::windowOf(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return Window::None;
  QWidget* window = widget->window();
  if (window == main_.get()) return Window::Main;
  if (window == login_.get()) return Window::Login;
  if (window == contactEdit_.get()) return Window::ContactEdit;
  return Window::None;
}

FormView* AppView::viewOf(Window window) const {
  switch (window) {
    case Window::Main: return mainView_.get();
    case Window::Login: return loginView_.get();
    case Window::ContactEdit: return contactEditView_.get();
    case Window::None: break;
  }
  return nullptr;
}

bool AppView::isOurs(QObject* object) const { return windowOf(object) != Window::None; }

// A double click on a line of the recent-log view or of a search's result opens that contact.
bool AppView::openLineOfView(QObject* watched, QMouseEvent* event) {
  if (windowOf(watched) != Window::Main) return false;
  MainForm& form = session_.form();
  Control* control = mainView_->controlOf(static_cast<QWidget*>(watched));
  if (control != &form.txtRecentLog && control != &form.txtPrevCon) return false;
  auto* box = static_cast<TextBox*>(control);
  auto* view = qobject_cast<QPlainTextEdit*>(mainView_->widgetOf(box));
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
    case QEvent::Resize:
      if (watched == mainCanvas_ && mainView_) mainView_->layout();
      return false;
    case QEvent::MouseButtonDblClick:
      return openLineOfView(watched, static_cast<QMouseEvent*>(event));
    case QEvent::ShortcutOverride: {
      // A line edit would claim Ctrl+X and the like for itself; the menu's shortcuts win.
      auto* key = static_cast<QKeyEvent*>(event);
      return isOurs(watched) && windowOf(watched) != Window::ContactEdit && shortcutKeys_.count(shortcutCode(key->key(), key->modifiers())) > 0;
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
// ("&Clear", "E&Xit"), the bar keeps the keyboard until the operator chooses or leaves it.
bool AppView::handleMenuKey(QObject* watched, QKeyEvent* event) {
  QMenuBar* bar = main_ ? main_->menuBar() : nullptr;
  if (!bar) return false;
  if (QWidget* popup = QApplication::activePopupWidget()) {
    walkingMenus_ = qobject_cast<QMenu*>(popup) != nullptr;
    return false;
  }
  if (watched == bar) {
    walkingMenus_ = bar->activeAction() != nullptr;
    return false;
  }
  if (!walkingMenus_ || !bar->activeAction()) {
    walkingMenus_ = false;
    return false;
  }
  if (event->type() == QEvent::KeyPress) QApplication::sendEvent(bar, event);
  walkingMenus_ = bar->activeAction() != nullptr;
  return true;
}

bool AppView::handleKey(QObject* receiver, QKeyEvent* event) {
  auto* widget = static_cast<QWidget*>(receiver);
  const Window window = windowOf(widget);
  if (window == Window::ContactEdit) return handleContactEditKey(widget, event);
  const bool inLogin = window == Window::Login;
  Control* control = viewOf(window)->controlOf(widget);
  const Key key = keyOf(event->key());
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));

  if (event->type() == QEvent::KeyRelease) return handleKeyRelease(control, inLogin, event);
  if (!event->isAutoRepeat()) pressed_[event->key()] = plain && !(event->modifiers() & Qt::ShiftModifier);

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
  if (!inLogin && key != Key::Other && key != Key::Enter) {
    session_.keyDown(key);
    sync();
    return true;
  }

  return typeKey(widget, control, event);
}

// Enter saves (or presses the button that has the focus), Esc cancels, Tab moves along the
// window's own tab order; typed characters follow the field's key rules.
bool AppView::handleContactEditKey(QWidget* widget, QKeyEvent* event) {
  Control* control = contactEditView_->controlOf(widget);
  const Key key = keyOf(event->key());
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (event->type() == QEvent::KeyRelease) {
    if (event->isAutoRepeat()) return false;
    if (control) session_.keyReleasedIn(*control);
    sync();
    return key == Key::Escape || key == Key::Enter;
  }
  if ((key == Key::Tab || key == Key::BackTab) && plain) {
    session_.contactEditTab(key == Key::BackTab);
    sync();
    return true;
  }
  if (key == Key::Enter || key == Key::Escape) {
    const bool onButton = qobject_cast<QAbstractButton*>(widget) && control;
    session_.command(key == Key::Escape ? "cmdEditCancel" : onButton ? control->name : "cmdEditSave");
    sync();
    return true;
  }
  return typeKey(widget, control, event);
}

// A character typed into a text box: the field's key rules decide what goes in.
bool AppView::typeKey(QWidget* widget, Control* control, QKeyEvent* event) {
  const Key key = keyOf(event->key());
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  auto* edit = qobject_cast<QLineEdit*>(widget);
  auto* box = dynamic_cast<TextBox*>(control);
  const QString typed = event->text();
  if (!edit || !box || !plain || typed.size() != 1 || (!typed[0].isPrint() && key != Key::Enter)) return false;
  const char byte = toCp1252(typed)[0];
  std::optional<char> inserted = session_.keyPress(*box, byte);
  if (inserted && *inserted == byte && key != Key::Enter) {
    sync();
    return false;  // the line edit inserts it; its edit signal updates the model
  }
  if (inserted && key != Key::Enter) {
    edit->insert(fromCp1252(std::string(1, *inserted)));
    session_.textEdited(*box, toCp1252(edit->text()));
  }
  sync();
  return true;
}

// The window's key-up keys act for a key pressed alone; a key that was pressed with Ctrl, Shift
// or Alt, or whose press was a menu shortcut, does nothing more when it is let go.
bool AppView::handleKeyRelease(Control* control, bool inLogin, QKeyEvent* event) {
  if (event->isAutoRepeat()) return false;
  const auto press = pressed_.find(event->key());
  if (press == pressed_.end()) return false;
  const bool alone = press->second;
  pressed_.erase(press);
  const Key key = keyOf(event->key());
  if (!inLogin && alone) session_.keyUp(key);
  if (control && !session_.endRequested()) session_.keyReleasedIn(*control);
  sync();
  return functionKeyNumber(key) != 0 || key == Key::Escape;
}

}  // namespace vc::gui
