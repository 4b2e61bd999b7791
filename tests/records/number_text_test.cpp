#include <gtest/gtest.h>

#include "records/number_text.h"
#include "records/windows1252.h"

namespace vc {
namespace {

TEST(NumberText, ReadsWholeNumbersAndWritesThemWithLeadingZeros) {
  struct Case {
    const char* text;
    std::optional<std::string> digits;
    const char* twoDigits;
    const char* threeDigits;
  };
  const Case cases[] = {
      {"5", "5", "05", "005"},
      {"12", "12", "12", "012"},
      {"599", "599", "599", "599"},
      {"012", "12", "12", "012"},
      {"000", "0", "00", "000"},
      {"59  ", "59", "59", "059"},  // a report copied from the log keeps its padding
      {" 7", "7", "07", "007"},
      {"12345678901234567890123", "12345678901234567890123", "12345678901234567890123", "12345678901234567890123"},
      {"", std::nullopt, "", ""},
      {"  ", std::nullopt, "  ", "  "},
      {"5A", std::nullopt, "5A", "5A"},
      {"-5", std::nullopt, "-5", "-5"},
      {"+5", std::nullopt, "+5", "+5"},
      {"1.5", std::nullopt, "1.5", "1.5"},
      {"1 2", std::nullopt, "1 2", "1 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wholeNumberDigits(c.text), c.digits);
    EXPECT_EQ(withLeadingZeros(c.text, 2), c.twoDigits);
    EXPECT_EQ(withLeadingZeros(c.text, 3), c.threeDigits);
  }
}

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
