/*
 * Reads the computer's time as a local date and time.
 */
#include "app/clock.h"

#include <ctime>

#include "records/calendar_time.h"

namespace vc {

LocalDateTime SystemClock::now() const {
  const std::tm local = localCalendarTime(std::time(nullptr));
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace vc
