#pragma once
// The contacts of each UTC hour by band, for the rate graph.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "aids/contact_time.h"

namespace vc {

inline constexpr int kGraphBands = 8;   // the band box's entries
inline constexpr int kGraphHours = 48;  // the most hours the graph shows

struct HourBars {
  std::int64_t hour = 0;  // hours since 1 January 1970
  std::string label;      // the UTC hour, "14"
  std::string day;        // the date, "09/18", on the first bar and at each midnight; else ""
  std::array<int, kGraphBands> byBand{};
};

// Every hour from the earliest contact's to the latest one's, empty hours too, at most the
// last kGraphHours of them; a contact without a band is left out.
std::vector<HourBars> hourlyCounts(const std::vector<TimedContact>& contacts);

// The count axis of the graph: from 0 to `top`, marked every `step` contacts, a step of 1, 2 or
// 5 times a power of ten chosen so that at most kCountAxisMarks steps reach the highest bar.
inline constexpr int kCountAxisMarks = 10;
struct CountAxis {
  int top = 1;
  int step = 1;
};
CountAxis countAxis(int highest);

}  // namespace vc
