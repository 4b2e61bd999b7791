#pragma once
// Loading the main window: the start-up sequence.

#include "screen/context.h"

namespace vc {

struct Keying;

// Resets the Morse keying (new calibration, 13 wpm, no port open); sets every default; on a
// first run (no login record) greets the new station and opens the login window, otherwise
// takes the station's details; creates the missing data files; ends the program when the
// chapter table is missing; loads the worked-chapter lists, the function-key messages and the
// tallies; shows the recent log; offers the start message on a normal start; and shows the
// lower area without the function-key messages.
void runStartUp(Context& ctx, Keying& keying);

}  // namespace vc
