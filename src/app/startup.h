#pragma once
// Loading the main window: the start-up sequence.

#include "screen/context.h"

namespace vc {

// Sets every default; on a first run (no login record) greets the new station and opens the
// login window, otherwise takes the station's details; creates the missing data files; ends
// the program when the chapter table is missing; loads the worked-chapter lists and the
// tallies; shows the recent log; and offers the start message on a normal start.
void runStartUp(Context& ctx);

}  // namespace vc
