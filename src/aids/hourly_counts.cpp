/*
 * Sorts timed contacts into bars of one hour each and picks the scale of the count axis.
 * hourlyCounts passes over the contacts twice, first for the span of hours and then to count into
 * the bars made for it; both passes must skip the same bands.
 */
#include "aids/hourly_counts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vc {
namespace {

// The remainder of a negative hour is negative, so 24 is added: hour -1 gives 23.
int hourOfDay(std::int64_t hour) { return static_cast<int>(((hour % 24) + 24) % 24); }

std::string hourLabel(std::int64_t hour) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", hourOfDay(hour));
  return text;
}

std::string dayLabel(std::int64_t hour) {
  const std::chrono::year_month_day day{std::chrono::sys_days{std::chrono::days{(hour - hourOfDay(hour)) / 24}}};
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u", static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// Rounds down before 1970 as well: minute -1 belongs to hour -1, not 0.
std::int64_t hourOf(std::int64_t minute) { return (minute >= 0 ? minute : minute - 59) / 60; }

}  // namespace

std::vector<HourBars> hourlyCounts(const std::vector<TimedContact>& contacts) {
  std::vector<HourBars> bars;
  bool any = false;
  std::int64_t first = 0, last = 0;
  for (const TimedContact& c : contacts) {
    if (c.band < 0 || c.band >= kGraphBands) continue;
    const std::int64_t hour = hourOf(c.minute);
    first = any ? std::min(first, hour) : hour;
    last = any ? std::max(last, hour) : hour;
    any = true;
  }
  if (!any) return bars;
  first = std::max(first, last - kGraphHours + 1);
  for (std::int64_t hour = first; hour <= last; ++hour) {
    HourBars bar;
    bar.hour = hour;
    bar.label = hourLabel(hour);
    if (hour == first || hourOfDay(hour) == 0) bar.day = dayLabel(hour);
    bars.push_back(bar);
  }
  for (const TimedContact& c : contacts) {
    if (c.band < 0 || c.band >= kGraphBands) continue;
    const std::int64_t hour = hourOf(c.minute);
    // Hours cut off above have no bar, and their index would be negative.
    if (hour >= first) ++bars[static_cast<std::size_t>(hour - first)].byBand[static_cast<std::size_t>(c.band)];
  }
  return bars;
}

CountAxis countAxis(int highest) {
  CountAxis axis;
  for (int power = 1;; power *= 10) {
    for (int factor : {1, 2, 5}) {
      axis.step = factor * power;
      if (highest <= axis.step * kCountAxisMarks) {
        // Rounds up to a whole step: 37 takes step 5 and top 40; 0 still gets top 1.
        axis.top = std::max(1, (highest + axis.step - 1) / axis.step) * axis.step;
        return axis;
      }
    }
  }
}

}  // namespace vc
