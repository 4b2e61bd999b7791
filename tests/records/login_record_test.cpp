/*
 * Checks that a typed hour offset is read as a 16-bit whole number rounded down, or as no value
 * when the text is not a plain decimal number.
 */
#include <gtest/gtest.h>

#include "records/login_record.h"

namespace vc {
namespace {

TEST(UtcOffset, TheHoursAreTheWholeNumberAtOrBelowTheTypedNumber) {
  // The range applies to the rounded value: -32767.5 becomes -32768 and still fits, while -32768.5
  // would become -32769 and gives nothing.
  const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
      {"5", 5},         {"-3", -3},       {"5.5", 5},           {"-3.5", -4},          {"-3.0", -3},
      {" 7 ", 7},       {"+2", 2},        {".5", 0},            {"-.5", -1},           {"-0.0", 0},
      {"32767", 32767}, {"-32768", -32768}, {"-32767.5", -32768}, {"32768", std::nullopt}, {"-32768.5", std::nullopt},
      {"12345678901234567890", std::nullopt}, {"", std::nullopt},  {".", std::nullopt},    {"-", std::nullopt},
      {"1.2.3", std::nullopt}, {"5 h", std::nullopt}, {"1e3", std::nullopt},
  };
  for (const auto& [typed, hours] : cases) EXPECT_EQ(utcOffsetFromText(typed), hours) << '"' << typed << '"';
}

}  // namespace
}  // namespace vc
