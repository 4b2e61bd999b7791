/*
 * Checks that formatThreeDigits() rounds and zero-pads a number and hands other text back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "records/number_pattern.h"

namespace vc {
namespace {

TEST(ThreeDigitPattern, NumbersTakeAtLeastThreeDigitsAndOtherTextStays) {
  // Halves round up here: 4.5 gives 005, and 999.5 carries into a fourth digit. A minus stands
  // outside the three digits, except that -0 loses it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5", "005"},     {"12", "012"},   {"0123", "123"},  {"1234", "1234"}, {" 12 ", "012"}, {"+7", "007"},
      {"-5", "-005"},   {"-0", "000"},   {"4.4", "004"},   {"4.5", "005"},   {"999.5", "1000"}, {".6", "001"},
      {"12a", "12a"},   {"1.2.3", "1.2.3"}, {"abc", "abc"}, {"", ""},        {" ", " "},       {"-", "-"},
      {"12345678901234567890", "12345678901234567890"}};
  for (const auto& [text, formatted] : cases) EXPECT_EQ(formatThreeDigits(text), formatted) << '"' << text << '"';
}

}  // namespace
}  // namespace vc
