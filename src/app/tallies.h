#pragma once
// View > Counters and the Counters menu's switches.

#include "screen/handlers.h"

namespace vc {

void registerTallyHandlers(HandlerTable& table);

}  // namespace vc
