#pragma once
// File > Export Cabrillo and File > Export ADIF: the log written for other programs, in the
// data folder under the station's callsign and the contest year.

#include <string>
#include <string_view>
#include <vector>

#include "records/login_record.h"
#include "screen/context.h"
#include "screen/handlers.h"

namespace vc {

// The file an export of the station's log writes, by its extension (".log", ".adi").
std::string exportFileName(const LoginRecord& station, std::string_view extension);
// The files the two exports write for the station.
std::vector<std::string> exportFileNames(const LoginRecord& station);

// Each reads the login record and the log afresh, writes the whole file through a work file
// and names it and its contacts in a message. A failure (no login record, a log line that
// can't be exported, a write that fails) is reported and leaves no file behind.
void ExportCabrillo(Context& ctx);
void ExportAdif(Context& ctx);

void registerExportHandlers(HandlerTable& table);

}  // namespace vc
