#pragma once
// An operator for tests: remembers every message and answers questions and input boxes from
// a script. An unscripted question is answered No and an unscripted input box cancelled, and
// both are remembered, so a test sees what was asked.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen/operator.h"

namespace vc::test {

struct ShownMessage {
  std::string text;
  Title title;
  Icon icon = Icon::None;
  bool question = false;
  bool defaultNo = false;
  bool systemModal = false;
};

class ScriptedOperator : public Operator {
 public:
  void message(const std::string& text, const Title& title, Icon icon, bool systemModal) override;
  bool ask(const std::string& text, const Title& title, Icon icon, bool defaultNo) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) override;
  void beep() override { ++beeps; }

  void answer(bool yes) { answers.push_back(yes); }
  void type(std::optional<std::string> text) { inputs.push_back(std::move(text)); }

  // The texts of everything shown, messages and questions, in order.
  std::vector<std::string> texts() const;
  void clear() { shown.clear(); }

  std::vector<ShownMessage> shown;
  std::deque<bool> answers;
  std::deque<std::optional<std::string>> inputs;
  std::vector<std::string> prompts;
  int beeps = 0;
  // Runs while each message or question is shown, as events arriving behind an open box do.
  std::function<void()> whileShown;
};

}  // namespace vc::test
