#pragma once
// The recent-log view: the last nine contacts of the log.

#include "screen/context.h"

namespace vc {

// How many of the latest contacts the recent-log view shows.
inline constexpr int kRecentLogLines = 9;

// Rebuilds `txtRecentLog` with the last nine records (all of them when there are fewer) and
// brings it in front of the previous-contacts view.
void DisplayLog(Context& ctx);

}  // namespace vc
