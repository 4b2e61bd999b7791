#include "records/qso_log.h"

#include <vector>

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

Failure AppendQso(const DataFolder& folder, const QsoRecord& record) {
  return appendToFile(folder, kLogFile, record.toLogLine());
}

Result<int> CountLogLines(const DataFolder& folder) {
  Result<int> result;
  Result<std::string> bytes = readWholeFile(folder, kLogFile);
  if (!bytes.ok()) {
    result.error = bytes.error;
    return result;
  }
  int lines = 0;
  forEachLine(bytes.value, [&](std::string_view, int) { return ++lines <= kMaxLogLines; });
  if (lines > kMaxLogLines) {
    result.error = FileError{error_number::overflow, "Overflow: the log holds more than 32767 lines"};
    lines = kMaxLogLines;
  }
  result.value = lines;
  return result;
}

bool splitQsoLine(std::string_view line, std::vector<std::string_view>& values) {
  return splitValueViews(line, values) && values.size() == QsoRecord::kFieldCount;
}

bool parseQsoLine(std::string_view line, QsoRecord& record) {
  thread_local std::vector<std::string_view> values;
  if (!splitQsoLine(line, values)) return false;
  record.Callsign = fitWidth(values[0], QsoRecord::kCallsignWidth);
  record.RptSent = fitWidth(values[1], QsoRecord::kRptSentWidth);
  record.RptRcv = fitWidth(values[2], QsoRecord::kRptRcvWidth);
  record.Chapter = fitWidth(values[3], QsoRecord::kChapterWidth);
  record.Name = fitWidth(values[4], QsoRecord::kNameWidth);
  record.Band = fitWidth(values[5], QsoRecord::kBandWidth);
  record.Mode = fitWidth(values[6], QsoRecord::kModeWidth);
  record.QsoDate = fitWidth(values[7], QsoRecord::kQsoDateWidth);
  record.QsoTime = fitWidth(values[8], QsoRecord::kQsoTimeWidth);
  record.Comment.assign(values[9]);
  return true;
}

FileError malformedLogLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, "Line " + std::to_string(lineNumber) + " of " + kLogFile +
                                                   " is not a contact of ten values in double quotes and was passed over"};
}

Failure readQsoRecords(std::string_view bytes, const std::function<bool(const QsoRecord&, int lineNumber)>& visit) {
  Failure firstBadLine;
  QsoRecord record;
  forEachLine(bytes, [&](std::string_view line, int lineNumber) {
    if (!parseQsoLine(line, record)) {
      if (!firstBadLine) {
        firstBadLine = malformedLogLine(lineNumber);
      }
      return true;
    }
    return visit(record, lineNumber);
  });
  return firstBadLine;
}

Failure ReadQsoLog(const DataFolder& folder, const std::function<bool(const QsoRecord&, int lineNumber)>& visit) {
  Result<std::string> bytes = readWholeFile(folder, kLogFile);
  if (!bytes.ok()) return bytes.error;
  return readQsoRecords(bytes.value, visit);
}

}  // namespace vc
