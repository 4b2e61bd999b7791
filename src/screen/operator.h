#pragma once
// Everything the program says to the operator or asks of them goes through this interface:
// the view shows real dialogs, tests script the answers.

#include <optional>
#include <string>

namespace vc {

enum class Icon { None, Question, Exclamation, Critical };

// A message box title: std::nullopt and an empty string both mean the box has no title of its
// own.
using Title = std::optional<std::string>;

class Operator {
 public:
  virtual ~Operator() = default;

  // A message box with only an OK button.
  virtual void message(const std::string& text, const Title& title = std::nullopt, Icon icon = Icon::None,
                       bool systemModal = false) = 0;

  // A Yes/No question; true for Yes.
  virtual bool ask(const std::string& text, const Title& title = std::nullopt, Icon icon = Icon::Question,
                   bool defaultNo = false) = 0;

  // A modal input box; std::nullopt when cancelled.
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) = 0;

  virtual void beep() = 0;
};

}  // namespace vc
