/*
 * Checks typed text character by character and keeps its digits as strings, after cutting the
 * spaces around it. One function accepts digits alone; the other splits a decimal number into
 * sign, whole part and fraction.
 */
#include "records/number_text.h"

#include "records/line_format.h"

namespace vc {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> wholeNumberDigits(std::string_view text) {
  const std::string_view digits = trimmedView(text);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!isDigit(c)) return std::nullopt;
  std::size_t significant = digits.find_first_not_of('0');
  if (significant == std::string_view::npos) return std::string("0");
  return std::string(digits.substr(significant));
}

std::optional<DecimalText> parseDecimalText(std::string_view text) {
  const std::string_view number = trimmedView(text);
  DecimalText parsed;
  std::size_t pos = 0;
  if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) parsed.negative = number[pos++] == '-';
  while (pos < number.size() && isDigit(number[pos])) parsed.whole += number[pos++];
  if (pos < number.size() && number[pos] == '.') {
    ++pos;
    while (pos < number.size() && isDigit(number[pos])) parsed.fraction += number[pos++];
  }
  // Leftover text fails, like the "x" in "5x", and so does "." or "-" without a digit; "5." passes
  // with an empty fraction.
  if (pos != number.size() || (parsed.whole.empty() && parsed.fraction.empty())) return std::nullopt;
  return parsed;
}

}  // namespace vc
