#pragma once
// The handlers of the main window itself: Insert, "&Clear", View > Log, "E&Xit".

#include "screen/handlers.h"

namespace vc {

class Clock;

void registerAppHandlers(HandlerTable& table, Clock& clock);

}  // namespace vc
