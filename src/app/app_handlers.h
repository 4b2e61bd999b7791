#pragma once
// The handlers of the main window itself: Insert, "&Clear", View > Log, "E&Xit".

#include "screen/handlers.h"

namespace vc {

void registerAppHandlers(HandlerTable& table);

}  // namespace vc
