#include <time.h>

#include "records/calendar_time.h"

namespace vc {

// The C runtime's own thread-safe forms (arguments the other way round from POSIX's).
std::tm localCalendarTime(std::time_t moment) {
  std::tm calendar{};
  localtime_s(&calendar, &moment);
  return calendar;
}

std::tm utcCalendarTime(std::time_t moment) {
  std::tm calendar{};
  gmtime_s(&calendar, &moment);
  return calendar;
}

}  // namespace vc
