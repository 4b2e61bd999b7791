#pragma once
// Whole numbers as the operator types them into the number fields of the entry row: decimal
// digits, optionally with spaces around them (a report copied from the log keeps its padding).
// Kept as digit strings, so a long run of digits never overflows.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

// The digits of the number without leading zeros ("0" for zero); none when the text is not a
// whole number (empty, a sign, a decimal point, a letter).
std::optional<std::string> wholeNumberDigits(std::string_view text);

inline bool isWholeNumber(std::string_view text) { return wholeNumberDigits(text).has_value(); }

}  // namespace vc
