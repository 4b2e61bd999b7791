#pragma once
// The contact edit window: one logged contact's fields to correct, opened from "View > Edit
// Contact" or a double click on a line of the log. It is modal: the log can't grow under a
// contact being corrected.

#include <QWidget>
#include <functional>
#include <memory>

#include "gui/form_window.h"

class QKeyEvent;

namespace vc {
class Session;
}

namespace vc::gui {

class ContactEditWindow {
 public:
  // `changed` is called after a key, an edit or a command has reached the session.
  ContactEditWindow(Session& session, std::function<void()> changed);
  ~ContactEditWindow();

  void build();
  // Mirrors the model's edit form and shows or hides the window as it says; `openedFrom` gets
  // the keyboard back when it closes.
  void sync(QWidget* openedFrom);
  // A key pressed or let go in one of the window's widgets; returns whether it is used up.
  bool handleKey(QWidget* widget, QKeyEvent* event);

  QWidget* window() const { return window_.get(); }
  FormView* view() const { return view_.get(); }

 private:
  Session& session_;
  std::function<void()> changed_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<FormView> view_;
};

}  // namespace vc::gui
