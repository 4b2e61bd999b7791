/*
 * Turns the log's fixed-width date and time text into numbers and back. The readers check length
 * and separators first, so the pieces they cut lie within the text, then pass each piece to
 * digitsValue and test the ranges last. Text that fails a step gives nullopt, so a caller gets a
 * complete value or none.
 */
#include "records/calendar.h"

#include <chrono>
#include <cstdio>

namespace vc {

std::optional<int> digitsValue(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
  // Nine digits is the ceiling whatever the caller asks for: 999999999 fits an int, ten digits
  // might not.
  if (text.size() < minDigits || text.size() > maxDigits || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool isCalendarDay(const CalendarDay& d) {
  using namespace std::chrono;
  // These bounds come before the casts to unsigned below, which would turn a negative month or day
  // into a large number.
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return false;
  return year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}}.ok();
}

std::optional<CalendarDay> readLogDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  const std::optional<int> month = digitsValue(text.substr(0, 2), 2, 2), day = digitsValue(text.substr(3, 2), 2, 2),
                           year = digitsValue(text.substr(6, 4), 4, 4);
  if (!month || !day || !year) return std::nullopt;
  const CalendarDay date{*year, *month, *day};
  if (!isCalendarDay(date)) return std::nullopt;
  return date;
}

std::optional<TimeOfDay> readLogTime(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const std::optional<int> hour = digitsValue(text.substr(0, 2), 2, 2), minute = digitsValue(text.substr(3, 2), 2, 2);
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return TimeOfDay{*hour, *minute};
}

std::string logDateText(const CalendarDay& day) {
  char text[16];
  // The remainders hold each field to its width, so a month of 113 prints as 13 and the text fits
  // the buffer.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.month % 100, day.day % 100, day.year % 10000);
  return text;
}

}  // namespace vc
