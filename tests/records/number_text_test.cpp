/*
 * Checks the small helpers for typed and logged text: reading digits as a number, padding with
 * leading zeros and raising one character to upper case.
 */
#include <gtest/gtest.h>

#include "records/number_pattern.h"
#include "records/number_text.h"
#include "records/windows1252.h"

namespace vc {
namespace {

// Outer blanks and leading zeros are dropped, though 000 keeps one zero; a sign, a point or an
// inner blank refuses the text. The result is text, so 23 digits pass whole.
TEST(NumberText, OnlyDigitsReadAsAWholeNumber) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"5", "5"},       {"012", "12"},  {"000", "0"},        {"59  ", "59"},  // a report copied from the log
      {" 7", "7"},      {"", std::nullopt}, {"  ", std::nullopt}, {"5A", std::nullopt},
      {"-5", std::nullopt}, {"+5", std::nullopt}, {"1.5", std::nullopt}, {"1 2", std::nullopt},
      {"12345678901234567890123", "12345678901234567890123"},
  };
  for (const auto& [text, digits] : cases) EXPECT_EQ(wholeNumberDigits(text), digits) << "'" << text << "'";
}

// The digit count is a minimum, not a width: 599 stays 599 when two digits are asked for, and 012
// sheds its own zero.
TEST(NumberPattern, LeadingZerosUpToTheMinimumDigits) {
  struct Case {
    const char* text;
    const char* twoDigits;
    const char* threeDigits;
  };
  const Case cases[] = {
      {"5", "05", "005"}, {"12", "12", "012"}, {"599", "599", "599"}, {"012", "12", "012"},
      {"0", "00", "000"}, {"59  ", "59", "059"}, {"", "", ""}, {"AB", "AB", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatWithLeadingZeros(c.text, 2), c.twoDigits);
    EXPECT_EQ(formatThreeDigits(c.text), c.threeDigits);
  }
}

// No single offset fits: é drops by hex 20, š by hex 10 and ÿ by hex 60.
TEST(Windows1252, UpperCaseOfTypedCharacters) {
  const std::pair<char, char> cases[] = {
      {'a', 'A'},       {'z', 'Z'},       {'A', 'A'},       {'5', '5'},       {' ', ' '},
      {'\xE9', '\xC9'},  // é
      {'\xFE', '\xDE'},  // þ
      {'\xF7', '\xF7'},  // ÷ is no letter
      {'\xDF', '\xDF'},  // ß has no single capital
      {'\x9A', '\x8A'},  // š
      {'\x9C', '\x8C'},  // œ
      {'\x9E', '\x8E'},  // ž
      {'\xFF', '\x9F'},  // ÿ
      {'\xD8', '\xD8'},  // Ø, the callsign's zero
  };
  for (auto [typed, upper] : cases) EXPECT_EQ(upperCase1252(typed), upper) << static_cast<int>(typed);
}

}  // namespace
}  // namespace vc
