#pragma once
// Collects the handlers of every part of the program into one table.

#include "screen/handlers.h"

namespace vc {

class Clock;
struct Keying;
class RadioFollower;

HandlerTable buildHandlers(Clock& clock, Keying& keying, RadioFollower& radio);

}  // namespace vc
