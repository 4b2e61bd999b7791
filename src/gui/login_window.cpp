#include "gui/login_window.h"

#include <QAbstractButton>
#include <QEvent>

#include "app/session.h"
#include "gui/cp1252.h"

namespace vc::gui {
namespace {

// The design size of the window in twips, and its fixed scale.
constexpr int kLoginWidthTwips = 10000, kLoginHeightTwips = 3900;
constexpr double kPixelsPerTwip = 1.0 / 12.0;

}  // namespace

LoginWindow::LoginWindow(Session& session, std::function<void()> changed)
    : session_(session), changed_(std::move(changed)) {}

LoginWindow::~LoginWindow() = default;

void LoginWindow::build() {
  window_ = std::make_unique<QWidget>();
  window_->installEventFilter(this);
  window_->setWindowTitle(fromCp1252(session_.login().title));
  window_->setFixedSize(static_cast<int>(kLoginWidthTwips * kPixelsPerTwip),
                        static_cast<int>(kLoginHeightTwips * kPixelsPerTwip));
  view_ = std::make_unique<FormView>(window_.get(), session_, changed_);
  view_->bind(session_.login().controls(), kLoginWidthTwips, kLoginHeightTwips);
  QPalette blue = window_->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 160));
  window_->setPalette(blue);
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
  event->ignore();
  closeAsked();
  return true;
}

}  // namespace vc::gui
