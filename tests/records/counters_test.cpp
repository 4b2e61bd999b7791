/*
 * Checks that a number's text keeps one place for the sign, at both ends of the 64-bit range too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "records/counters.h"

namespace vc {
namespace {

TEST(SignedNumberText, ABlankOrAMinusBeforeTheDigits) {
  // The smallest value has no positive counterpart, so negating it before conversion would
  // overflow.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, " 0"},
      {17, " 17"},
      {-5, "-5"},
      {32767, " 32767"},
      {-32768, "-32768"},
      {std::numeric_limits<std::int64_t>::max(), " 9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(signedNumberText(value), text) << value;
}

}  // namespace
}  // namespace vc
