#pragma once
// The partial check: while the operator types a callsign, the known calls that hold what is
// typed, most useful first, each marked when it is already worked on the band and mode chosen;
// then the calls one character away from it, which may be what was meant.

#include <string>
#include <string_view>
#include <vector>

#include "aids/call_index.h"

namespace vc {

inline constexpr int kPartialCheckLines = 30;
inline constexpr std::string_view kWorkedMark = "DUPE";
inline constexpr std::string_view kOneAwayHeading = "- N+1 -";

// The lines of the list for the typed text (spaces around it left out) on the band and mode
// `slot` (-1: none is chosen). Nothing for fewer than two characters. Calls that hold the text
// come first: the text itself, then calls that begin with it, then calls this log holds before
// those only the history file knows, each group in text order. Below them, after a heading,
// the calls one character away. At most kPartialCheckLines lines in all; the calls one away
// keep a few lines of their own however many calls hold the text.
std::vector<std::string> partialCheckLines(const CallIndex& calls, std::string_view typed, int slot);

}  // namespace vc
