/*
 * Writes history records as quoted lines and reads them back as views into the caller's bytes,
 * which therefore have to outlive the values. Both readers pass over lines that parseHistoryLine
 * refuses and keep the first as the failure. The lookup stops at its first match, so it reports no
 * bad line beyond that, while the full reading goes on to the end.
 */
#include "records/history_file.h"

#include <algorithm>
#include <vector>

#include "records/line_format.h"
#include "records/line_search.h"
#include "records/text_file.h"

namespace vc {
namespace {

FileError notARecord(std::string_view bytes, std::string_view line) {
  // The pointer difference is the line's offset, so line has to be a view into these same bytes.
  const int number = lineNumberAt(bytes, static_cast<std::size_t>(line.data() - bytes.data()));
  return FileError{error_number::inputPastEnd, "Line " + std::to_string(number) + " of " + kHistoryFile +
                                                   " is not a record of callsign, chapter and name and was passed over"};
}

// Reads one line (without its line end). False unless it holds exactly three values.
bool parseHistoryLine(std::string_view line, HistoryValues& values) {
  // Kept per thread so that its storage is reused from line to line.
  thread_local std::vector<std::string_view> split;
  if (!splitValueViews(line, split) || split.size() != values.size()) return false;
  std::copy(split.begin(), split.end(), values.begin());
  return true;
}

}  // namespace

std::string historyLine(const HistoryRecord& record) {
  return quotedLine({trimmed(record.callsign), trimmed(record.chapter), trimmed(record.name)});
}

Failure appendHistoryRecord(const DataFolder& folder, const HistoryRecord& record) {
  return appendToFile(folder, kHistoryFile, historyLine(record));
}

HistoryLookup findHistoryRecord(std::string_view bytes, std::string_view callsign) {
  HistoryLookup lookup;
  HistoryValues values;
  forEachLineHolding(bytes, callsign, [&](std::string_view line) {
    if (!parseHistoryLine(line, values)) {
      if (!lookup.badLine) lookup.badLine = notARecord(bytes, line);
      return true;
    }
    // The search also brings up lines that hold the bytes elsewhere: K1AB is found within K1ABC or
    // in a name. Only the file's value is trimmed, so a callsign passed with surrounding spaces
    // never matches.
    if (trimmedView(values[0]) != callsign) return true;
    lookup.found = values;
    return false;
  });
  return lookup;
}

Failure readHistoryRecords(std::string_view bytes, const std::function<void(const HistoryValues&)>& visit) {
  Failure badLine;
  HistoryValues values;
  forEachLine(bytes, [&](std::string_view line, int) {
    if (parseHistoryLine(line, values))
      visit(values);
    else if (!badLine)
      badLine = notARecord(bytes, line);
    return true;
  });
  return badLine;
}

}  // namespace vc
