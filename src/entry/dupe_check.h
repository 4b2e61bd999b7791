#pragma once
// The dupe check: a station may be worked once per band and mode.

#include <string>

#include "records/file_error.h"
#include "screen/context.h"

namespace vc {

// Looks for the earliest contact in the log (`log`, the file as read for this callsign check)
// with the callsign of the entry row on the band and mode now chosen. When there is one, asks
// whether to go on: Yes marks the comment "DUPE" (the contact is logged but not counted), No
// clears the entry row.
void CkBandMode(Context& ctx, const Result<std::string>& log);

}  // namespace vc
