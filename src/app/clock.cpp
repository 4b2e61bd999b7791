#include "app/clock.h"

#include <ctime>

#include "records/calendar_time.h"

namespace vc {

LocalDateTime SystemClock::now() const {
  const std::tm local = localCalendarTime(std::time(nullptr));
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string SystemClock::shortDate(const LocalDateTime& when) const {
  std::tm date{};
  date.tm_year = when.year - 1900;
  date.tm_mon = when.month - 1;
  date.tm_mday = when.day;
  char text[64];
  std::size_t length = std::strftime(text, sizeof text, "%x", &date);
  return std::string(text, length);
}

}  // namespace vc
