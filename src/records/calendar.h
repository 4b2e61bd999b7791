#pragma once
// Dates and times as the log holds them, mm/dd/yyyy and hh:mm, and the check every reader of a
// date makes: the numbers must name one day of the calendar, never a guess at one.

#include <optional>
#include <string>
#include <string_view>

namespace vc {

struct CalendarDay {
  int year = 0, month = 0, day = 0;
};

struct TimeOfDay {
  int hour = 0, minute = 0;
};

// The value of a run of `minDigits` to `maxDigits` decimal digits (at most 9); none for any
// other text, a sign or a space included.
std::optional<int> digitsValue(std::string_view text, std::size_t minDigits, std::size_t maxDigits);

// True when the numbers name a day of the Gregorian calendar, years 1 to 9999: 02/29 only in
// a leap year, no 04/31, no month 13.
bool isCalendarDay(const CalendarDay& day);

// A date in the log's own form: two-digit month, two-digit day, four-digit year, slashes.
std::optional<CalendarDay> readLogDate(std::string_view text);

// A time in the log's own form: two-digit hour 00 to 23, a colon, two-digit minute 00 to 59.
std::optional<TimeOfDay> readLogTime(std::string_view text);

// The day written in the log's form, mm/dd/yyyy.
std::string logDateText(const CalendarDay& day);

}  // namespace vc
