#pragma once
// When a logged contact was made, as a count of minutes, so contacts can be counted by the
// hour and against the clock.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vc {

// Minutes since 1 January 1970 of a date and time as the entry row holds them: the date as the
// clock writes it (mm/dd/yyyy, or mm/dd/yy, dd.mm.yyyy and yyyy-mm-dd as a system's short date
// may be), the time hh:mm. None for anything else, or a date that is not in the calendar.
std::optional<std::int64_t> minuteOf(std::string_view date, std::string_view time);

// One contact for the rate and the graph: its minute and its band (index into kBandEntries,
// -1 for none of them).
struct TimedContact {
  std::int64_t minute = 0;
  int band = -1;
};

}  // namespace vc
