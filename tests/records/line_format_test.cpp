#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "records/line_format.h"

namespace vc::test {
namespace {

// Readers copy a value from where its view points; an empty value must still point into the
// line (a view pointing nowhere makes the copy undefined, however few bytes it copies).
TEST(LineFormatTest, EveryValueIsAViewIntoItsLine) {
  for (std::string_view line : {"\"A\",,\"B\"", "\"A\",   ,\"B\"", "\"A\",", " ", ",", "\"\",  "}) {
    std::vector<std::string_view> values;
    splitValueViews(line, values);
    ASSERT_FALSE(values.empty()) << line;
    for (std::string_view value : values) {
      EXPECT_GE(value.data(), line.data()) << line;
      EXPECT_LE(value.data() + value.size(), line.data() + line.size()) << line;
    }
  }
  const std::string_view blanks = "   ";
  EXPECT_EQ(trimmedView(blanks).data(), blanks.data() + blanks.size());
}

}  // namespace
}  // namespace vc::test
