#pragma once
// Numbers as the operator types them: whole numbers in the number fields of the entry row, and
// decimal numbers where a number is rounded or cut to whole hours. Kept as digit strings, so a
// long run of digits never overflows.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

// Whole numbers: decimal digits, optionally with spaces around them (a report copied from the
// log keeps its padding). The digits of the number without leading zeros ("0" for zero); none when the text is not a
// whole number (empty, a sign, a decimal point, a letter).
std::optional<std::string> wholeNumberDigits(std::string_view text);

inline bool isWholeNumber(std::string_view text) { return wholeNumberDigits(text).has_value(); }

// A decimal number: spaces around it allowed, an optional sign, digits, and an optional
// fraction after a point, with at least one digit in all ("5", "-3.5", "+.5").
struct DecimalText {
  bool negative = false;
  std::string whole;     // the digits before the point, leading zeros kept
  std::string fraction;  // the digits after it
};
std::optional<DecimalText> parseDecimalText(std::string_view text);

}  // namespace vc
