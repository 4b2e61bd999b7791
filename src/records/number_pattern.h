#pragma once
// The "000" number pattern: chapter numbers are shown and stored with at least three digits;
// the report sent is written with at least two ("00").

#include <string>
#include <string_view>

namespace vc {

// Text that reads as a number (spaces around it allowed, an optional sign, digits, an optional
// decimal fraction) becomes that number rounded to a whole number, written with at least three
// digits, leading zeros added: "5" gives "005", "0123" gives "123", " 12" gives "012", "4.5"
// gives "005". Any other text is returned as it stands.
std::string formatThreeDigits(std::string_view text);

// The same rule with at least `minDigits` digits: "5" gives "05" for two, "599" stays "599".
std::string formatWithLeadingZeros(std::string_view text, int minDigits);

}  // namespace vc
