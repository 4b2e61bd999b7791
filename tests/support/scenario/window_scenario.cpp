#include "support/scenario/window_scenario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/session.h"
#include "gui/app_view.h"
#include "gui/qt_operator.h"
#include "gui/radio_dialog.h"
#include "gui/radio_link.h"

namespace vc::test {
namespace {

constexpr int kPollMs = 10;

// True when the label had to break a line of its text to fit.
bool breaksALine(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const int room = label->contentsRect().width();
  for (const QString& line : label->text().split(QLatin1Char('\n')))
    if (metrics.horizontalAdvance(line) > room) return true;
  return false;
}

}  // namespace

WindowScenario::WindowScenario(const TempFolder& folder, Keying* otherKeying) : folder_(folder) {
  operator_ = std::make_unique<gui::QtOperator>([this] { return view_ ? view_->prepareForBox() : nullptr; });
  session_ = std::make_unique<Session>(DataFolder(folder_.path()), *operator_, clock,
                                       otherKeying ? *otherKeying : keying.keying);
  view_ = std::make_unique<gui::AppView>(*session_);
  QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { onPoll(); });
  poll_.start(kPollMs);
}

WindowScenario::~WindowScenario() {
  poll_.stop();
  radioLink_.reset();  // as in main(): the radio goes before the view it reports to
  view_.reset();
  session_.reset();
}

void WindowScenario::start() {
  // As main(): loading the main window runs the start-up before anything is on screen.
  session_->start();
  view_->open();
  QWidget* window = loginWindow()->isVisible() ? loginWindow() : mainWindow();
  if (window) (void)QTest::qWaitForWindowActive(window);
}

void WindowScenario::useRadio(const RadioSettings& settings, PollIntervals intervals) {
  radioDialog_ = std::make_unique<gui::RadioDialog>([this] { return view_->activeWindow(); });
  radioLink_ = std::make_unique<gui::RadioLink>(*session_, *view_, intervals);
  session_->attachRadio(radioLink_->radio(), *radioDialog_, settings);
}

QString WindowScenario::radioLine() const {
  auto* line = qobject_cast<QLabel*>(widget("lblRadio"));
  return line && line->isVisible() ? line->text() : QString();
}

QWidget* WindowScenario::keyboardTarget() const {
  // An open menu holds the keyboard; otherwise keys go to the focused widget.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Between a closed dialog and the window becoming active again, keys reach the window.
  return loginWindow()->isVisible() ? loginWindow() : mainWindow();
}

// A key goes down and comes up at whatever holds the keyboard at each moment: the press may
// have opened or closed a menu or moved the focus.
void WindowScenario::type(const QString& text) {
  for (QChar c : text) {
    settle();
    QTest::keyPress(keyboardTarget(), c.toLatin1());
    QTest::keyRelease(keyboardTarget(), c.toLatin1());
  }
}

void WindowScenario::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  press(key, modifiers);
  release(key, modifiers);
}

void WindowScenario::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  settle();
  QTest::keyPress(keyboardTarget(), key, modifiers);
}

void WindowScenario::release(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  settle();
  QTest::keyRelease(keyboardTarget(), key, modifiers);
}

void WindowScenario::settle() const {
  // A window manager makes the window in front active: the contact edit window, the login
  // window or the main window, again when a dialog has closed. The offscreen platform has none,
  // so the driver does what it would.
  QWidget* edit = view_->contactEditWindow();
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != edit) return;
  // A window of the program's own beside the main one (the rate graph, the chapters needed)
  // stays in front while it is up, as the window manager keeps it.
  if (QWidget* active = QApplication::activeWindow();
      active && active->isVisible() && active != mainWindow() && active != loginWindow() && active != edit)
    return;
  QWidget* window = edit && edit->isVisible() ? edit : loginWindow()->isVisible() ? loginWindow() : mainWindow();
  if (!window || !window->isVisible() || QApplication::activeWindow() == window) return;
  if (QApplication::activePopupWidget()) return;  // an open menu holds the keyboard
  window->activateWindow();
  // Not QTest::qWaitForWindowActive: a menu just closed can still hold the activation when the
  // platform has already handed it back, and the window counts as active through its menu.
  (void)QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000);
}

void WindowScenario::typeAndTab(const QString& text) {
  type(text);
  tab();
}

void WindowScenario::altAlone() {
  press(Qt::Key_Alt, Qt::AltModifier);
  release(Qt::Key_Alt, Qt::NoModifier);
}

void WindowScenario::clickMenu(const QStringList& path) {
  QWidget* menu = mainWindow()->menuBar();
  for (const QString& caption : path) {
    const QList<QAction*> actions = menu->actions();
    auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == caption; });
    if (found == actions.end()) {
      ADD_FAILURE() << "no menu entry " << caption.toStdString();
      return;
    }
    const QRect place = qobject_cast<QMenuBar*>(menu) ? static_cast<QMenuBar*>(menu)->actionGeometry(*found)
                                                      : static_cast<QMenu*>(menu)->actionGeometry(*found);
    // On a narrow screen the bar folds its last menus away behind an extension button.
    if (!menu->rect().contains(place)) {
      ADD_FAILURE() << caption.toStdString() << " is not on screen";
      return;
    }
    settle();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
    if (&caption == &path.back()) return;
    menu = QApplication::activePopupWidget();
    if (!menu) {
      ADD_FAILURE() << caption.toStdString() << " opened no menu";
      return;
    }
  }
}

void WindowScenario::answerOk(std::function<void(const SeenBox&)> whileOpen) {
  answer({BoxAnswer::Action::Ok, {}, std::move(whileOpen)});
}

QMainWindow* WindowScenario::mainWindow() const { return view_->mainWindow(); }
QWidget* WindowScenario::loginWindow() const { return view_->loginWindow(); }
QWidget* WindowScenario::focused() const {
  settle();
  return QApplication::focusWidget();
}

QWidget* WindowScenario::widget(const char* name) const {
  const QString wanted = QString::fromLatin1(name);
  for (QWidget* window : {static_cast<QWidget*>(mainWindow()), loginWindow(), view_->contactEditWindow()})
    if (window)
      if (auto* found = window->findChild<QWidget*>(wanted)) return found;
  // The program's other windows, and their widgets.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == wanted) return window;
    if (auto* found = window->findChild<QWidget*>(wanted)) return found;
  }
  return nullptr;
}

QLineEdit* WindowScenario::field(const char* name) const { return qobject_cast<QLineEdit*>(widget(name)); }

void WindowScenario::wait(int ms) { QTest::qWait(ms); }

void WindowScenario::onPoll() {
  if (handling_) return;
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog || !dialog->isVisible()) return;
  // A window of the program's own (the edit window) takes its keys from the test.
  if (!qobject_cast<QMessageBox*>(dialog) && !qobject_cast<QInputDialog*>(dialog)) return;
  handling_ = true;
  handle(dialog);
  handling_ = false;
}

void WindowScenario::handle(QWidget* dialog) {
  SeenBox seen;
  seen.title = dialog->windowTitle();
  auto* box = qobject_cast<QMessageBox*>(dialog);
  auto* input = qobject_cast<QInputDialog*>(dialog);
  if (box) {
    seen.text = box->text();
    seen.question = box->button(QMessageBox::Yes) != nullptr;
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      seen.wrapped = breaksALine(label);
      seen.cutOff = label->geometry().right() > box->contentsRect().right();
    }
  } else if (input) {
    seen.input = true;
    seen.text = input->labelText();
  }
  boxes_.push_back(seen);

  if (answers_.empty() && !chooser_) {
    unexpected_.push_back(seen);
    QTest::keyClick(dialog, Qt::Key_Escape);
    return;
  }
  BoxAnswer answer;
  if (answers_.empty()) {
    answer = chooser_(seen);
  } else {
    answer = std::move(answers_.front());
    answers_.pop_front();
  }
  if (answer.whileOpen) answer.whileOpen(seen);
  switch (answer.action) {
    case BoxAnswer::Action::Ok:
      QTest::keyClick(dialog, Qt::Key_Return);
      break;
    case BoxAnswer::Action::Yes:
    case BoxAnswer::Action::No:
      if (box) {
        QAbstractButton* button = box->button(answer.action == BoxAnswer::Action::Yes ? QMessageBox::Yes : QMessageBox::No);
        if (button) QTest::mouseClick(button, Qt::LeftButton);
      }
      break;
    case BoxAnswer::Action::Type:
      if (auto* edit = dialog->findChild<QLineEdit*>()) {
        QTest::keyClicks(edit, answer.typed);
        QTest::keyClick(edit, Qt::Key_Return);
      }
      break;
    case BoxAnswer::Action::Cancel:
      QTest::keyClick(dialog, Qt::Key_Escape);
      break;
  }
  // A dialog left open (a wrong answer for its buttons) is closed, and counts as unexpected.
  if (dialog->isVisible()) {
    unexpected_.push_back(seen);
    QTest::keyClick(dialog, Qt::Key_Escape);
  }
}

}  // namespace vc::test
