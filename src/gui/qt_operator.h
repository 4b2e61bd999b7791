#pragma once
// The operator as real dialogs: message boxes, questions and the input box.

#include <QWidget>
#include <functional>

#include "screen/operator.h"

namespace vc::gui {

// True while one of the operator's dialogs is open. The handler that opened it is still
// running: the view mirrors the model and runs its timers, but rebuilds nothing under it.
bool dialogOpen();

// Counts a dialog as open for as long as it runs; every dialog a handler opens holds one.
class DialogScope {
 public:
  DialogScope();
  ~DialogScope();
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;
};

class QtOperator : public Operator {
 public:
  // `prepare` is called as each dialog is about to open: it brings the screen up to date and
  // gives the window the dialog belongs to (may return nullptr).
  explicit QtOperator(std::function<QWidget*()> prepare);

  void message(const std::string& text, const Title& title, Icon icon, bool systemModal) override;
  bool ask(const std::string& text, const Title& title, Icon icon, bool defaultNo) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) override;
  void beep() override;

 private:
  std::function<QWidget*()> prepare_;
};

}  // namespace vc::gui
