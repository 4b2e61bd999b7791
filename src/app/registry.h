#pragma once
// Collects the handlers of every part of the program into one table.

#include "screen/handlers.h"

namespace vc {

class Clock;

HandlerTable buildHandlers(Clock& clock);

}  // namespace vc
