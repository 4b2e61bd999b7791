#pragma once
// The "SetPort" menu: opening port 1 or 2 switches the mode box to CW and shows the
// function-key messages; "Disable Port" closes the port and brings back the plain window.

#include "morse/keying.h"
#include "screen/handlers.h"

namespace vc {

// The lower area with the message boxes shown (a port is open).
void applyKeyingLayout(MainForm& form);
// The lower area without them; start-up applies it.
void applyPlainLayout(MainForm& form);

void registerPortCommands(HandlerTable& table, Keying& keying);

}  // namespace vc
