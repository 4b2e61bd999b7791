#pragma once
// The login window: the operator's call, chapter, name and class before the first contact, and
// again from "LogIn > Show Login".

#include <QWidget>
#include <functional>
#include <memory>

#include "gui/form_view.h"

namespace vc {
class Session;
}

namespace vc::gui {

class LoginWindow {
 public:
  // `changed` is called after an edit has reached the session.
  LoginWindow(Session& session, std::function<void()> changed);
  ~LoginWindow();

  void build();
  // Mirrors the model's login form and shows or hides the window as it says.
  void sync();

  QWidget* window() const { return window_.get(); }
  FormView* view() const { return view_.get(); }

 private:
  Session& session_;
  std::function<void()> changed_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<FormView> view_;
};

}  // namespace vc::gui
