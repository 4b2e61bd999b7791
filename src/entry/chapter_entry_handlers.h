#pragma once
// Report and chapter entry, band and mode selection, bonus claims and notices: one
// registration for the handlers of these entry-row parts.

#include "screen/handlers.h"

namespace vc {

void registerChapterEntryHandlers(HandlerTable& table);

}  // namespace vc
