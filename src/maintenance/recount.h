#pragma once
// Counters > Recount: every tally rebuilt from the log alone, after every chapter in the log
// has been checked against the chapter table.

#include "screen/context.h"

namespace vc {

// Rebuilds the counters, the three worked-chapter lists with their files and "BonusCall.txt".
// A chapter the table does not vouch for ends the program before any file is touched. Refused
// when the log holds no contact.
void Recount(Context& ctx);

}  // namespace vc
