#pragma once
// File > DeleteLog: the log and the files derived from it thrown away after two questions, and
// every tally back to zero.

#include "screen/context.h"

namespace vc {

// A file already gone counts as deleted. Any other failure is told to the operator with a beep
// and the critical icon, nothing further is deleted or created, and the program ends.
void DeleteLog(Context& ctx);

}  // namespace vc
