#pragma once
// The date and time of the entry row: filled once a second from the clock in UTC, or typed by
// hand while the Date/Time menu is OFF; and the totals line refreshed by whichever timer runs.

#include "screen/handlers.h"

namespace vc {

class Clock;

void registerDateTimeHandlers(HandlerTable& table, const Clock& clock);

}  // namespace vc
