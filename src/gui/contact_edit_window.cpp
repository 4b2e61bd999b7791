#include "gui/contact_edit_window.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "app/session.h"
#include "gui/cp1252.h"
#include "gui/key_input.h"

namespace vc::gui {
namespace {

// The design size of the window in twips.
constexpr int kContactEditWidthTwips = 10100, kContactEditHeightTwips = 2400;

// The command of a key that shows another contact of the log, or nullptr.
const char* contactWalk(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  const bool plain = !(held & (Qt::ControlModifier | Qt::AltModifier));
  if (plain && event.key() == Qt::Key_PageUp) return "cmdEditPrevious";
  if (plain && event.key() == Qt::Key_PageDown) return "cmdEditNext";
  if (held == Qt::ControlModifier && event.key() == Qt::Key_Home) return "cmdEditFirst";
  if (held == Qt::ControlModifier && event.key() == Qt::Key_End) return "cmdEditLast";
  return nullptr;
}

}  // namespace

ContactEditWindow::ContactEditWindow(Session& session, std::function<void()> changed)
    : session_(session), changed_(std::move(changed)) {}

ContactEditWindow::~ContactEditWindow() = default;

void ContactEditWindow::build() {
  ContactEditForm& form = session_.contactEdit();
  FormWindow built =
      buildFormWindow(session_, changed_, form.title, form.controls(), kContactEditWidthTwips, kContactEditHeightTwips);
  window_ = std::move(built.window);
  view_ = std::move(built.view);
  window_->setWindowModality(Qt::ApplicationModal);
  for (auto& [button, caption] : form.buttons())
    if (auto* widget = qobject_cast<QAbstractButton*>(view_->widgetOf(button)))
      widget->setText(fromCp1252(caption));
}

void ContactEditWindow::sync(QWidget* openedFrom) {
  view_->sync();
  const bool editing = session_.contactEdit().visible;
  if (editing && !window_->isVisible()) {
    window_->show();
    window_->raise();
    window_->activateWindow();
  }
  if (!editing && window_->isVisible()) {
    window_->hide();
    openedFrom->activateWindow();  // the operator goes on where the window was opened from
  }
}

// Enter saves (or presses the button that has the focus), Esc cancels, Tab moves along the
// window's own tab order, Page Up and Page Down step to the log's previous and next contact,
// Ctrl+Home and Ctrl+End go to its first and last;
// typed characters follow the field's key rules, and a key held with Alt types nothing.
bool ContactEditWindow::handleKey(QWidget* widget, QKeyEvent* event) {
  Control* control = view_->controlOf(widget);
  const Key key = keyOf(event->key());
  const bool plain = withoutCtrlOrAlt(*event);
  if (event->type() == QEvent::KeyRelease) {
    if (event->isAutoRepeat()) return false;
    if (control) session_.keyReleasedIn(*control);
    changed_();
    return key == Key::Escape || key == Key::Enter;
  }
  if ((key == Key::Tab || key == Key::BackTab) && plain) {
    session_.contactEditTab(key == Key::BackTab);
    changed_();
    return true;
  }
  if (key == Key::Enter || key == Key::Escape) {
    const bool onButton = qobject_cast<QAbstractButton*>(widget) && control;
    session_.command(key == Key::Escape ? "cmdEditCancel" : onButton ? control->name : "cmdEditSave");
    changed_();
    return true;
  }
  if (const char* walk = contactWalk(*event)) {
    session_.command(walk);
    changed_();
    return true;
  }
  return typeIntoField(session_, widget, control, event, changed_);
}

}  // namespace vc::gui
