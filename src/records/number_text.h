#pragma once
// Whole numbers as the operator types them into the entry row and as the data files hold
// them: decimal digits, optionally with spaces around them. Kept as digit strings, so a long
// run of digits never overflows.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

// The digits of the number without leading zeros ("0" for zero); none when the text is not a
// whole number (empty, a sign, a decimal point, a letter).
std::optional<std::string> wholeNumberDigits(std::string_view text);

inline bool isWholeNumber(std::string_view text) { return wholeNumberDigits(text).has_value(); }

// The number written with at least `minDigits` digits, leading zeros added: "5" gives "05" for
// two digits, "12" gives "012" for three, "599" stays "599". Text that is not a whole number is
// returned as it stands.
std::string withLeadingZeros(std::string_view text, int minDigits);

}  // namespace vc
