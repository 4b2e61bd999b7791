/*
 * Puts the model's login form in a window of its own, which opens and closes only as the form's
 * visible flag says. build must run before sync, since it creates the window and the view. A
 * request to close goes to the session as a command, and the window is hidden by a later sync if
 * the model agreed.
 */
#include "gui/login_window.h"

#include <QAbstractButton>
#include <QEvent>

#include "app/session.h"
#include "gui/cp1252.h"

namespace vc::gui {
namespace {

// The design size of the window in twips.
constexpr int kLoginWidthTwips = 10000, kLoginHeightTwips = 3900;

}  // namespace

LoginWindow::LoginWindow(Session& session, std::function<void()> changed)
    : session_(session), changed_(std::move(changed)) {}

LoginWindow::~LoginWindow() = default;

void LoginWindow::build() {
  FormWindow built = buildFormWindow(session_, changed_, session_.login().title, session_.login().controls(),
                                     kLoginWidthTwips, kLoginHeightTwips);
  window_ = std::move(built.window);
  view_ = std::move(built.view);
  window_->installEventFilter(this);
  if (auto* button = qobject_cast<QAbstractButton*>(view_->widgetOf(&session_.login().cmdLoginData)))
    button->setText(fromCp1252(session_.login().cmdLoginDataCaption));
}

void LoginWindow::sync(QWidget* mainWindow) {
  view_->sync();
  const bool shown = session_.login().visible;
  if (shown && !window_->isVisible()) {
    window_->show();
    window_->raise();
    window_->activateWindow();
  }
  if (!shown && window_->isVisible()) {
    window_->hide();
    // The main window may itself be hidden at this point; it is activated only when it is on
    // screen.
    if (mainWindow->isVisible()) mainWindow->activateWindow();
  }
}

void LoginWindow::closeAsked() {
  session_.command("frmVCLogInClose");
  changed_();
}

// The window manager's close (its button, Alt+F4) is the operator's to ask, the model's to grant.
bool LoginWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.get() || event->type() != QEvent::Close) return false;
  // Ignoring the event and returning true keeps Qt from closing the window on its own.
  event->ignore();
  closeAsked();
  return true;
}

}  // namespace vc::gui
