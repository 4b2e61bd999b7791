#pragma once
// What the operator is told when the program starts: the greeting on the first run, the start
// message on later runs unless turned off, and StartMsg > "Reset Start Msg" to turn it back on.

#include "screen/handlers.h"

namespace vc {

// The greeting in a system-modal box, then the hint that the login window follows.
void greetNewStation(Operator& op);

// Makes sure the start-message flag file exists: a missing one is created holding "YES".
void ensureStartMessageFlag(Context& ctx);

// Shows the start message unless the flag file holds "NO", and stores the operator's answer.
void offerStartMessage(Context& ctx);

void registerStartMessageHandlers(HandlerTable& table);

}  // namespace vc
