/*
 * Converts a moment through the reentrant POSIX calls, which fill the caller's own tm instead of a
 * shared one.
 */
#include "records/calendar_time.h"

namespace vc {

std::tm localCalendarTime(std::time_t moment) {
  std::tm calendar{};
  localtime_r(&moment, &calendar);
  return calendar;
}

std::tm utcCalendarTime(std::time_t moment) {
  std::tm calendar{};
  gmtime_r(&moment, &calendar);
  return calendar;
}

}  // namespace vc
