#pragma once
// File > Export Cabrillo and File > Export ADIF: the log written for other programs, in the
// data folder under the station's callsign and the contest year.

#include "screen/context.h"
#include "screen/handlers.h"

namespace vc {

// Each reads the login record and the log afresh, writes the whole file through a work file
// and names it and its contacts in a message. A failure (no login record, a log line that
// can't be exported, a write that fails) is reported and leaves no file behind.
void ExportCabrillo(Context& ctx);
void ExportAdif(Context& ctx);

void registerExportHandlers(HandlerTable& table);

}  // namespace vc
