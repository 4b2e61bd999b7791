#pragma once
// The entry row checked again after the band or mode changed under a callsign already
// checked, whatever changed it (the operator's band and mode commands or boxes, a port
// command, the radio): the contact must not be logged under checks made for another band or
// mode. The checks run again at the next Tab or Insert, before anything is logged, not at the
// change itself.

#include "screen/context.h"

namespace vc {

// The checks of the row's callsign have run: it was typed and its field left.
bool callsignChecked(const MainForm& form);

// The callsign's checks ran now, under the band and mode now chosen.
void rowCheckedNow(MainForm& form);

// The band or mode now chosen differs from the one the row's checks ran under.
bool rowRecheckDue(const MainForm& form);

// Runs the checks that depend on the band and mode for the ones now chosen: the dupe check (a
// "DUPE" mark made for the earlier band or mode goes first, and a non-member's row gets its
// "VEV" back), the default reports (a report still holding the default of the mode the row
// was checked under takes the new mode's; a report the operator typed stays), and whether a
// checked chapter is new for the mode. Nothing when no check is due.
void recheckRow(Context& ctx);

// After every event: a row emptied, or the cursor back in the callsign field whose leaving
// checks it anew, needs no second check.
void settleRowRecheck(MainForm& form);

}  // namespace vc
