#include "records/number_pattern.h"

#include <cctype>

#include "records/line_format.h"

namespace vc {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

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
  const std::string number = trimmed(text);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) negative = number[pos++] == '-';
  std::string whole;
  while (pos < number.size() && isDigit(number[pos])) whole += number[pos++];
  std::string fraction;
  if (pos < number.size() && number[pos] == '.') {
    ++pos;
    while (pos < number.size() && isDigit(number[pos])) fraction += number[pos++];
  }
  if (pos != number.size() || (whole.empty() && fraction.empty())) return std::string(text);

  // Rounded half away from zero; digits are kept as text so no length of number overflows.
  if (!fraction.empty() && fraction.front() >= '5') increment(whole);
  whole.erase(0, whole.find_first_not_of('0'));
  const bool zero = whole.empty();
  if (static_cast<int>(whole.size()) < minDigits) whole.insert(0, minDigits - whole.size(), '0');
  return negative && !zero ? "-" + whole : whole;
}

}  // namespace vc
