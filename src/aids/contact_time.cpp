/*
 * Turns date and time text into one minute count. Both texts go through numbersOf, which splits
 * them into numbers and a separator; dayOf and minuteOf then decide which shapes count, and a
 * failure at either step gives no value.
 */
#include "aids/contact_time.h"

#include <array>
#include <chrono>

#include "records/line_format.h"

namespace vc {
namespace {

// Up to three numbers and the one separator between them; none when the text holds anything
// else.
struct Numbers {
  std::array<int, 3> value{};
  std::array<int, 3> digits{};
  int count = 0;
  char separator = 0;
};

std::optional<Numbers> numbersOf(std::string_view text) {
  Numbers n;
  bool inNumber = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (!inNumber && n.count == 3) return std::nullopt;
      if (!inNumber) ++n.count;
      inNumber = true;
      int& value = n.value[n.count - 1];
      // Four digits at most keeps each value at 9999 or below, so the int can't overflow.
      if (++n.digits[n.count - 1] > 4) return std::nullopt;
      value = value * 10 + (c - '0');
      continue;
    }
    // Refuses a leading separator, two in a row, or a mix such as 03/05-2026.
    if (!inNumber || (n.separator && c != n.separator)) return std::nullopt;
    n.separator = c;
    inNumber = false;
  }
  // Catches empty text and a trailing separator.
  if (!inNumber) return std::nullopt;
  return n;
}

std::optional<std::chrono::sys_days> dayOf(std::string_view text) {
  const std::optional<Numbers> n = numbersOf(trimmedView(text));
  if (!n || n->count != 3) return std::nullopt;
  int y = 0, m = 0, d = 0;
  if (n->separator == '/') {
    m = n->value[0], d = n->value[1], y = n->value[2];
    // Two-digit years all land in 2000 to 2099: 03/05/26 is 5 March 2026.
    if (n->digits[2] == 2) y += 2000;
    else if (n->digits[2] != 4) return std::nullopt;
  } else if (n->separator == '.' && n->digits[2] == 4) {
    d = n->value[0], m = n->value[1], y = n->value[2];
  } else if (n->separator == '-' && n->digits[0] == 4) {
    y = n->value[0], m = n->value[1], d = n->value[2];
  } else {
    return std::nullopt;
  }
  const std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  // Turns away days such as 02/30/2026.
  if (!day.ok()) return std::nullopt;
  return std::chrono::sys_days{day};
}

}  // namespace

std::optional<std::int64_t> minuteOf(std::string_view date, std::string_view time) {
  const std::optional<std::chrono::sys_days> day = dayOf(date);
  const std::optional<Numbers> hm = numbersOf(trimmedView(time));
  if (!day || !hm || hm->count != 2 || hm->separator != ':' || hm->value[0] > 23 || hm->value[1] > 59)
    return std::nullopt;
  // Widened before multiplying, as late four-digit years exceed 32 bits in minutes. 01/02/1970
  // 01:05 gives 1440 + 65 = 1505.
  return static_cast<std::int64_t>(day->time_since_epoch().count()) * 24 * 60 + hm->value[0] * 60 + hm->value[1];
}

}  // namespace vc
