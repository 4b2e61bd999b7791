#pragma once
// The report fields and the name field of the entry row: entering the report field checks the
// callsign's form and fills both reports with the mode's default; the report sent takes
// numbers only and is written with two digits; entering the name field starts the band and
// mode reminder and, for a non-member, the bonus notice.

#include "screen/handlers.h"

namespace vc {

void registerReportEntryHandlers(HandlerTable& table);

}  // namespace vc
