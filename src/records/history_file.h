#pragma once
// The history file "vchistory.txt": stations remembered from earlier events, one record of
// three values per line (callsign, chapter, name), only ever appended to. The same callsign may
// stand more than once; the first record wins.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kHistoryFile = "vchistory.txt";

struct HistoryRecord {
  std::string callsign;
  std::string chapter;
  std::string name;
};

// The three values of one line as they stand in the file (quotes removed, spaces kept).
using HistoryValues = std::array<std::string_view, 3>;

// The record as one line: each value without surrounding spaces, in double quotes, CR LF.
std::string historyLine(const HistoryRecord& record);

// Appends the record as one line, on disk before it returns; creates the file when missing.
Failure appendHistoryRecord(const DataFolder& folder, const HistoryRecord& record);

// The first record whose callsign, without surrounding spaces, equals `callsign` exactly. Only
// the lines that hold the callsign's bytes are read; such a line that is not a record is passed
// over, and the first is returned as the failure.
struct HistoryLookup {
  std::optional<HistoryValues> found;  // views into the bytes searched
  Failure badLine;
};
HistoryLookup findHistoryRecord(std::string_view bytes, std::string_view callsign);

// Hands every record to `visit` in file order. A line that is not a record is passed over and
// the first such line is returned as the failure once reading has ended.
Failure readHistoryRecords(std::string_view bytes, const std::function<void(const HistoryValues&)>& visit);

}  // namespace vc
