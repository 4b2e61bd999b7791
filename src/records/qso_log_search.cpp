/*
 * Picks contacts out of log bytes already in memory: those of one callsign, the last few, or the
 * raw values of each contact. Lines that are not contacts are skipped, and the first one met is
 * returned as the failure after the search.
 */
#include "records/qso_log_search.h"

#include "records/line_format.h"
#include "records/line_search.h"
#include "records/qso_log.h"
#include "records/text_file.h"

namespace vc {
namespace {

// Parses the line into `record`; a line that is not a contact becomes the failure when it is
// the first.
bool parseOrNote(std::string_view bytes, std::string_view line, QsoRecord& record, Failure& badLine) {
  if (parseQsoLine(line, record)) return true;
  // The line must be a view into these bytes, as its offset comes from subtracting pointers. Line
  // numbers are counted only here, for the first bad line.
  if (!badLine) badLine = malformedLogLine(lineNumberAt(bytes, static_cast<std::size_t>(line.data() - bytes.data())));
  return false;
}

}  // namespace

Failure findQsoRecords(std::string_view bytes, std::string_view callsign, const QsoVisit& visit) {
  Failure badLine;
  QsoRecord record;
  forEachLineHolding(bytes, callsign, [&](std::string_view line) {
    if (!parseOrNote(bytes, line, record, badLine)) return true;
    // The byte search also hits longer callsigns and other fields: looking for "VC1LO" finds a
    // line with "VC1LOG", which this comparison drops.
    if (trimmedView(record.Callsign) != callsign) return true;
    return visit(record);
  });
  return badLine;
}

Failure readLastQsoRecords(std::string_view bytes, std::size_t count, const QsoVisit& visit) {
  Failure badLine;
  QsoRecord record;
  // Malformed lines use up the count, so fewer records may be visited.
  for (std::string_view line : lastLines(bytes, count)) {
    if (parseOrNote(bytes, line, record, badLine) && !visit(record)) break;
  }
  return badLine;
}

Failure readQsoLineValues(std::string_view bytes, const std::function<void(const std::vector<std::string_view>&)>& visit) {
  Failure badLine;
  std::vector<std::string_view> values;
  forEachLine(bytes, [&](std::string_view line, int lineNumber) {
    if (splitQsoLine(line, values))
      visit(values);
    else if (!badLine)
      badLine = malformedLogLine(lineNumber);
    return true;
  });
  return badLine;
}

}  // namespace vc
