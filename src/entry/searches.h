#pragma once
// The "&Search" menu: every log record, or every history record, whose callsign matches the
// text of the callsign field, listed in the previous-contacts view.

#include "screen/handlers.h"

namespace vc {

void registerSearchHandlers(HandlerTable& table);

}  // namespace vc
