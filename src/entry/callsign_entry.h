#pragma once
// The callsign field: its key rules, and the checks that run when the operator leaves it.

#include "screen/handlers.h"

namespace vc {

// Leaving the callsign field: the own callsign is refused; then the dupe check, the
// previous-contact check, the history look-up, and the invitation to add an unknown station
// to the history file.
void callsignExitCheck(Context& ctx);

// A character typed into a callsign: the digit zero becomes Ø, letters become capitals.
char callsignCharacter(char typed);

void registerCallsignEntryHandlers(HandlerTable& table);

}  // namespace vc
