/*
 * Checks the table that turns a character into its keying, a string with one position for each
 * unit of time. The expected strings are built from dots and dashes written out here, so the table
 * is compared with the code itself. The other tests cover shared patterns, bytes that have no
 * keying and the total length of a word.
 */
#include "morse/element_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a textbook dot-dash pattern as an element string: dot 1 unit on, dash 3, one unit
// off inside the character, four after it.
std::string fromDotsAndDashes(const std::string& pattern) {
  std::string elements;
  for (char mark : pattern) {
    // The gap goes before each mark but the first, so ".-" becomes "1", "0", "111" and, with the
    // ending, "10111000x". The x fills the fourth unit of the closing gap.
    if (!elements.empty()) elements += '0';
    elements += mark == '.' ? "1" : "111";
  }
  return elements + "000x";
}

TEST(ElementTable, EveryCharacterMatchesInternationalMorse) {
  const std::pair<char, const char*> code[] = {
      {'A', ".-"},     {'B', "-..."},   {'C', "-.-."},   {'D', "-.."},    {'E', "."},
      {'F', "..-."},   {'G', "--."},    {'H', "...."},   {'I', ".."},     {'J', ".---"},
      {'K', "-.-"},    {'L', ".-.."},   {'M', "--"},     {'N', "-."},     {'O', "---"},
      {'P', ".--."},   {'Q', "--.-"},   {'R', ".-."},    {'S', "..."},    {'T', "-"},
      {'U', "..-"},    {'V', "...-"},   {'W', ".--"},    {'X', "-..-"},   {'Y', "-.--"},
      {'Z', "--.."},   {'0', "-----"},  {'1', ".----"},  {'2', "..---"},  {'3', "...--"},
      {'4', "....-"},  {'5', "....."},  {'6', "-...."},  {'7', "--..."},  {'8', "---.."},
      {'9', "----."},  {'.', ".-.-.-"}, {',', "--..--"}, {'?', "..--.."}, {'/', "-..-."},
      {'-', "-...-"},  // the hyphen keys as the double dash
  };
  for (const auto& [character, pattern] : code) {
    EXPECT_EQ(vc::elementString(character), fromDotsAndDashes(pattern))
        << "character " << character;
  }
  EXPECT_EQ(vc::elementString(' '), "0000000x");
}

TEST(ElementTable, LookupIsOnTheUpperCasedCharacterAndSharesTwoPatterns) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    EXPECT_EQ(vc::elementString(letter), vc::elementString(letter - 'a' + 'A'));
  }
  // The two bytes lie 0x20 apart, as upper and lower case do in ASCII, and both key as the digit
  // 0.
  const char slashedZero = '\xD8';
  const char slashedO = '\xF8';
  EXPECT_EQ(vc::elementString(slashedZero), vc::elementString('0'));
  EXPECT_EQ(vc::elementString(slashedO), vc::elementString('0'));
  EXPECT_EQ(vc::elementString('\\'), vc::elementString('/'));
}

TEST(ElementTable, HoldsFortyFourRowsAndNothingElse) {
  int charactersWithKeying = 0;
  // The counter is an int because a char can't reach 256, and the loop would not end. The 44 rows
  // are the 41 patterns listed above, the space, 0xD8 and the backslash.
  for (int byte = 0; byte < 256; ++byte) {
    if (!vc::elementString(static_cast<char>(byte)).empty()) ++charactersWithKeying;
  }
  // 44 rows, plus the 26 lower-case letters and the lower-case slashed o found under them.
  EXPECT_EQ(charactersWithKeying, 44 + 26 + 1);
  // '=' has no keying of its own, although the hyphen is sent with the pattern that Morse uses for
  // it.
  for (char outside : {'!', '=', '"', '\0', '\r', '\xE9', '\xC9', '\xF7'}) {
    EXPECT_TRUE(vc::elementString(outside).empty()) << static_cast<int>(outside);
  }
}

TEST(ElementTable, ParisAndASpaceLastFiftyNineUnits) {
  std::size_t units = 0;
  for (char character : std::string("PARIS ")) units += vc::elementString(character).size();
  EXPECT_EQ(units, 59u);
}

}  // namespace
