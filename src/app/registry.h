#pragma once
// Collects the handlers of every part of the program into one table.

#include "screen/handlers.h"

namespace vc {

class Clock;
struct Keying;

HandlerTable buildHandlers(Clock& clock, Keying& keying);

}  // namespace vc
