#include "records/number_pattern.h"

#include "records/number_text.h"

namespace vc {
namespace {

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string formatThreeDigits(std::string_view text) { return formatWithLeadingZeros(text, 3); }

std::string formatWithLeadingZeros(std::string_view text, int minDigits) {
  std::optional<DecimalText> number = parseDecimalText(text);
  if (!number) return std::string(text);
  std::string whole = std::move(number->whole);
  // Rounded half away from zero; digits are kept as text so no length of number overflows.
  if (!number->fraction.empty() && number->fraction.front() >= '5') increment(whole);
  whole.erase(0, whole.find_first_not_of('0'));
  const bool zero = whole.empty();
  if (static_cast<int>(whole.size()) < minDigits) whole.insert(0, minDigits - whole.size(), '0');
  return number->negative && !zero ? "-" + whole : whole;
}

}  // namespace vc
