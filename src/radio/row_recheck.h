#pragma once
// The entry row checked again after the radio, not the operator, changed the band or mode
// under a callsign already checked: the contact must not be logged under checks made for
// another band or mode.

#include <string>

#include "screen/context.h"

namespace vc {

// Runs the checks that depend on the band and mode for the ones now chosen: the dupe check
// (a "DUPE" mark made for the earlier band or mode goes first), the default reports (a report
// still holding the default of `modeChecked`, the mode the row was checked under, takes the
// new mode's; a report the operator typed stays), and whether a checked chapter is new for
// the mode.
void recheckRowForBandAndMode(Context& ctx, const std::string& modeChecked);

}  // namespace vc
