#pragma once
// "To&File": the summary sheet, the chapters worked and the log listing written to one text
// file named after the station's callsign and the contest year.

#include <string>
#include <string_view>
#include <vector>

#include "records/data_folder.h"
#include "records/file_error.h"

#include "screen/context.h"
#include "screen/handlers.h"

namespace vc {

// Callsign + year + extension, with every character of callsign and year that could lead out
// of the data folder or can't stand in a file name replaced by "_": path separators, ":", the
// characters Windows refuses, control characters, the bytes that stand for no character, dots
// that would form "..", and a first dot, which would hide the file. Still Windows-1252 text.
std::string stationFileName(std::string_view callsign, std::string_view year, std::string_view extension);

// Callsign + year + ".txt", cleaned as stationFileName does.
std::string summaryFileName(std::string_view callsign, std::string_view year);

// The first stations claimed in "BonusCall.txt", each once, at most ten; the file is created
// empty when missing.
Result<std::vector<std::string>> readBonusClaims(const DataFolder& folder);

// Reads the login record, the bonus calls and the log afresh, writes the file and names it in
// a message. The file is named in UTF-8; a login without callsign and year is refused. The file is written whole before it takes its name, replacing an older file of
// the name in any letter case. A failure on the way ends the command with a message; no file
// is left behind and an older one stays.
void SummaryToFile(Context& ctx);

void registerReportHandlers(HandlerTable& table);

}  // namespace vc
