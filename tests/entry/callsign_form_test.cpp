#include <gtest/gtest.h>

#include "entry/callsign_form.h"

namespace vc {
namespace {

TEST(CallsignForm, TableOfCallsigns) {
  const std::pair<const char*, bool> cases[] = {
      {"K1ABC", true},
      {"W1AW", true},
      {"KA1XYZ", true},
      {"K1A", true},
      {"2E\xD8" "ABC", true},  // 2E0ABC as typed: the zero is held as Ø
      {"12A", true},           // three characters, digit then letter: passes whatever comes first
      {"K\xD8" "ABC", true},
      {"K12ABC", false},  // two digits after the first character
      {"12AB", false},    // digit, digit with four characters
      {"ABC", false},     // letters in the second and third place
      {"K1", false},      // too short
      {"", false},
      {"\xD8\xD8" "1", false},  // Ø in the first two places
      {"K\xD8\xD8", false},     // Ø twice: both codes lie above the digits
      {"K1\xD8", true},
  };
  for (auto [call, valid] : cases) EXPECT_EQ(callsignFormValid(call), valid) << call;
}

}  // namespace
}  // namespace vc
