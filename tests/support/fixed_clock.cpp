/*
 * Gives the short date month first and unpadded: 18 September 2021 is "9/18/2021".
 */
#include "support/fixed_clock.h"

#include <cstdio>

namespace vc::test {

std::string FixedClock::shortDate(const LocalDateTime& when) const {
  char text[16];
  std::snprintf(text, sizeof text, "%d/%d/%04d", when.month, when.day, when.year);
  return text;
}

}  // namespace vc::test
