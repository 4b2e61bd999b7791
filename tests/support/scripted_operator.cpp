/*
 * Each message or question is recorded before whileShown runs, and the reply is taken from the
 * queue only afterwards, so the hook can inspect the newest entry and still script its answer.
 */
#include "support/scripted_operator.h"

namespace vc::test {

void ScriptedOperator::message(const std::string& text, const Title& title, Icon icon, bool systemModal) {
  shown.push_back({text, title, icon, false, false, systemModal});
  if (whileShown) whileShown();
}

bool ScriptedOperator::ask(const std::string& text, const Title& title, Icon icon, bool defaultNo) {
  shown.push_back({text, title, icon, true, defaultNo});
  if (whileShown) whileShown();
  if (answers.empty()) return false;
  bool yes = answers.front();
  answers.pop_front();
  return yes;
}

// A scripted nullopt cancels the box and is used up; whileShown does not run here.
std::optional<std::string> ScriptedOperator::inputBox(const std::string& prompt, const std::string& title) {
  prompts.push_back(prompt + "|" + title);
  if (inputs.empty()) return std::nullopt;
  std::optional<std::string> text = inputs.front();
  inputs.pop_front();
  return text;
}

std::vector<std::string> ScriptedOperator::texts() const {
  std::vector<std::string> out;
  for (const ShownMessage& m : shown) out.push_back(m.text);
  return out;
}

}  // namespace vc::test
