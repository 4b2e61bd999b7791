#pragma once
// The login window: the operator's call, chapter, name and class before the first contact, and
// again from "LogIn > Show Login".

#include <QWidget>
#include <functional>
#include <memory>

#include "gui/form_window.h"

namespace vc {
class Session;
}

namespace vc::gui {

class LoginWindow : public QObject {
 public:
  // `changed` is called after an edit has reached the session.
  LoginWindow(Session& session, std::function<void()> changed);
  ~LoginWindow() override;

  void build();
  // Mirrors the model's login form and shows or hides the window as it says; `mainWindow` gets
  // the keyboard back when it closes.
  void sync(QWidget* mainWindow);
  // Escape or the window's close button: the window closes without storing anything, where
  // the program lets it.
  void closeAsked();

  QWidget* window() const { return window_.get(); }
  FormView* view() const { return view_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Session& session_;
  std::function<void()> changed_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<FormView> view_;
};

}  // namespace vc::gui
