/*
 * Checks the byte search and the line functions that must agree with forEachLine, whose way of
 * cutting lines is the yardstick here. The two helpers copy the lines they are given into vectors,
 * so that results can be compared whole. Their callbacks return true to be given the next line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/line_search.h"
#include "records/text_file.h"

namespace vc::test {
namespace {

std::vector<std::string> linesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  forEachLine(bytes, [&](std::string_view line, int) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

std::vector<std::string> holding(std::string_view bytes, std::string_view needle) {
  std::vector<std::string> lines;
  forEachLineHolding(bytes, needle, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

TEST(LineSearchTest, FindsTheFirstPlaceWhereverItFallsAgainstTheBlocks) {
  // Needles of 1 to 20 bytes put at every offset of a 70-byte text, so matches start and end on
  // both sides of each block boundary and in the tail that is searched byte by byte.
  for (std::size_t length = 1; length <= 20; ++length) {
    std::string needle;
    for (std::size_t i = 0; i < length; ++i) needle += static_cast<char>('A' + i);
    for (std::size_t at = 0; at + length <= 70; ++at) {
      std::string text(70, '.');
      // A near miss before the real place: the first and last bytes agree, the middle does not.
      if (length >= 3 && at >= length) {
        // With length 3 and at 3, bytes 0 to 2 become "A#C" and the real "ABC" follows at 3, so a
        // search that compares only the ends would wrongly answer 0.
        text.replace(at - length, length, needle);
        text[at - length + 1] = '#';
      }
      text.replace(at, length, needle);
      ASSERT_EQ(findBytes(text, needle), at) << "length " << length << " at " << at;
      // The needle's letters all differ, so it can't overlap itself, and the near miss lies
      // earlier: nothing is left to find.
      EXPECT_EQ(findBytes(text, needle, at + 1), std::string_view::npos) << "length " << length << " at " << at;
    }
  }
  EXPECT_EQ(findBytes("K\xD8" "ABC", "\xD8" "AB"), 1u);
  EXPECT_EQ(findBytes("short", "longer than the text"), std::string_view::npos);
  // An empty needle is found at the very place where the search starts.
  EXPECT_EQ(findBytes("abc", "", 2), 2u);
}

TEST(LineSearchTest, LinesAreCutAsTheLineReaderCutsThem) {
  const std::vector<std::string> texts = {"",        "\r\n",   "\n",        "\n\n",          "a",
                                          "a\r\nb",  "a\r\nb\r\n", "a\n\nb\r\n", "a\r\r\nb\r", "x\ry\r\n\r\nz"};
  for (const std::string& text : texts) {
    const std::vector<std::string> all = linesOf(text);
    EXPECT_EQ(holding(text, ""), all) << "every line of [" << text << "]";
    for (std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{9}}) {
      // The smaller of the two counts keeps the start inside the list: 9 asked of 2 lines gives
      // both.
      std::vector<std::string> expected(all.end() - static_cast<long>(std::min(count, all.size())), all.end());
      std::vector<std::string> last;
      for (std::string_view line : lastLines(text, count)) last.emplace_back(line);
      EXPECT_EQ(last, expected) << "last " << count << " of [" << text << "]";
    }
  }
}

TEST(LineSearchTest, VisitsEachLineHoldingTheNeedleOnceWithItsNumber) {
  const std::string text = "K1ABC K1ABC\r\nW1AW\r\nxK1ABCx\r\nK1AB\r\nK1ABC";
  EXPECT_EQ(holding(text, "K1ABC"), (std::vector<std::string>{"K1ABC K1ABC", "xK1ABCx", "K1ABC"}));
  // These bytes do occur in the text, but across a line end, so no single line holds them.
  EXPECT_EQ(holding(text, "K1ABC\r\nW"), std::vector<std::string>{});
  EXPECT_EQ(lineNumberAt(text, 0), 1);
  EXPECT_EQ(lineNumberAt(text, text.find("xK1")), 3);
  EXPECT_EQ(lineNumberAt(text, text.size() - 1), 5);
}

}  // namespace
}  // namespace vc::test
