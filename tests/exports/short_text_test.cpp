// A log field read as one word gives what reading it byte by byte gives: the value without the
// spaces around it, whether it is digits, whether a space stands inside it, its ASCII form and
// its right-aligned column. Each byte value is tried at each place of fields of every width
// the exports read, among spaces and among letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "exports/short_text.h"
#include "records/line_format.h"

namespace vc::test {
namespace {

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string asciiByteByByte(std::string_view text) {
  std::string ascii;
  for (char c : text) ascii += kAsciiOfByte[static_cast<unsigned char>(c)];
  return ascii;
}

// Checks the word's reading of `field` against the reading byte by byte.
template <std::size_t Width>
void expectSameReading(const std::string& field) {
  ASSERT_EQ(field.size(), Width);
  const std::string_view trimmed = trimmedView(field);
  const ShortText text = trimmedShortText(FixedField<Width>{field.data()});
  const std::string shown = "field \"" + field + "\"";
  ASSERT_EQ(text.view(), trimmed) << shown;
  EXPECT_EQ(std::string_view(text.chars + text.size, ShortText::kMostBytes - text.size),
            std::string(ShortText::kMostBytes - text.size, ' '))
      << shown << ": spaces after the text";
  EXPECT_EQ(text.isDigits(), allDigits(trimmed)) << shown;
  EXPECT_EQ(text.holdsSpace(), trimmed.find(' ') != std::string_view::npos) << shown;
  const ShortText ascii = text.ascii();
  EXPECT_EQ(ascii.view(), asciiByteByByte(trimmed)) << shown;
  const std::string aligned = std::string(3 - std::min<std::size_t>(3, trimmed.size()), ' ') + std::string(trimmed);
  EXPECT_EQ(text.alignedRight(3).view(), aligned) << shown;
}

template <std::size_t Width>
void tryEveryByteEverywhere() {
  const std::string backgrounds[] = {std::string(Width, ' '), std::string(Width, 'K'),
                                     "K1" + std::string(Width - 2, ' '), std::string(Width - 1, ' ') + "9"};
  for (const std::string& background : backgrounds) {
    expectSameReading<Width>(background);
    for (std::size_t at = 0; at < Width; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string field = background;
        field[at] = static_cast<char>(byte);
        expectSameReading<Width>(field);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST(ShortText, ReadsEveryByteAtEveryPlaceAsTheFieldReadByteByByte) {
  tryEveryByteEverywhere<3>();  // a chapter
  tryEveryByteEverywhere<4>();  // a report
  tryEveryByteEverywhere<7>();  // a name
  tryEveryByteEverywhere<8>();  // a callsign
}

TEST(ShortText, ReadsTheFieldsALogHolds) {
  const std::string callsigns[] = {"K1ABC   ", " K1ABC  ", "   K1ABC", "K1 ABC  ",
                                   "VE3\xD8XY  ", "W\xD8\xD8\xD8\xD8\xD8\xD8\xD8", "        ", "ABCDEFGH",
                                   "J\xC9R\xD4ME  ", "a\x7f" "b     ", "\t K1    "};
  for (const std::string& callsign : callsigns) expectSameReading<8>(callsign);
  const std::string reports[] = {"59  ", "599 ", " 59 ", "  59", "5 9 ", "-5  ",
                                 "+59 ", "    ", "5999", "0   ", "5:9 "};
  for (const std::string& report : reports) expectSameReading<4>(report);
  const std::string names[] = {"MARY   ", "MARY AN", " JO    ", "A  B  C", "       ", "JOS\xC9   ", "ABCDEFG"};
  for (const std::string& name : names) expectSameReading<7>(name);
}

}  // namespace
}  // namespace vc::test
