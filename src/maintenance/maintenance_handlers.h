#pragma once
// The log maintenance commands: Counters > Recount and File > DeleteLog.

#include "screen/handlers.h"

namespace vc {

void registerMaintenanceHandlers(HandlerTable& table);

}  // namespace vc
