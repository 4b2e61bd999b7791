#include "entry/wildcard_pattern.h"

namespace vc {
namespace {

unsigned char code(char c) { return static_cast<unsigned char>(c); }

// The characters of a list between square brackets, `list` being what stands between them.
std::bitset<256> listCharacters(std::string_view list) {
  std::bitset<256> accepted;
  bool negated = !list.empty() && list.front() == '!';
  if (negated) list.remove_prefix(1);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A "-" between two characters makes a range; at either end of the list it is itself.
    if (i + 2 < list.size() && list[i + 1] == '-') {
      for (unsigned c = code(list[i]); c <= code(list[i + 2]); ++c) accepted.set(c);
      i += 2;
    } else {
      accepted.set(code(list[i]));
    }
  }
  return negated ? ~accepted : accepted;
}

}  // namespace

WildcardPattern::WildcardPattern(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    Step step;
    const char c = pattern[i];
    if (c == '*') {
      step.anyRun = true;
    } else if (c == '?') {
      step.characters.set();
    } else if (c == '#') {
      for (char digit = '0'; digit <= '9'; ++digit) step.characters.set(code(digit));
    } else if (std::size_t close = c == '[' ? pattern.find(']', i + 1) : std::string_view::npos;
               close != std::string_view::npos) {
      std::string_view list = pattern.substr(i + 1, close - i - 1);
      i = close;
      if (list.empty()) continue;
      step.characters = listCharacters(list);
    } else {
      step.characters.set(code(c));
    }
    steps_.push_back(step);
  }
}

bool WildcardPattern::matches(std::string_view text) const {
  // Each step but "*" takes exactly one character, so on a mismatch it is enough to go back to
  // the latest "*" and let it take one character more.
  std::size_t t = 0, s = 0;
  std::size_t lastRun = std::string_view::npos, textAtRun = 0;
  while (t < text.size()) {
    if (s < steps_.size() && !steps_[s].anyRun && steps_[s].characters.test(code(text[t]))) {
      ++t;
      ++s;
    } else if (s < steps_.size() && steps_[s].anyRun) {
      lastRun = s++;
      textAtRun = t;
    } else if (lastRun != std::string_view::npos) {
      s = lastRun + 1;
      t = ++textAtRun;
    } else {
      return false;
    }
  }
  while (s < steps_.size() && steps_[s].anyRun) ++s;
  return s == steps_.size();
}

}  // namespace vc
