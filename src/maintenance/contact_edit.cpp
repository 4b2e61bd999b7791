#include "maintenance/contact_edit.h"

#include "records/qso_log.h"
#include "records/text_file.h"

namespace vc {
namespace {

// No line of the log holds `lineNumber`.
FileError missingLine(int lineNumber) {
  return FileError{error_number::inputPastEnd,
                   "Input past end of file: line " + std::to_string(lineNumber) + " of " + kLogFile};
}

// A line that is not a contact: the log is left as it is, so that it can be mended by hand.
FileError unreadableLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, "Line " + std::to_string(lineNumber) + " of " + kLogFile +
                                                   " is not a contact of ten values in double quotes; the Log was "
                                                   "not changed"};
}

// Where each line of the log starts and ends (line end included), every line read as a
// contact; the first line that is not one is the failure.
struct LineSpan {
  std::size_t start = 0, end = 0;
};

Failure findLine(std::string_view log, int wanted, LineSpan& span, QsoRecord* record) {
  Failure failure;
  bool found = false;
  QsoLineReader reader;
  QsoFields fields;
  std::size_t start = 0;
  forEachLine(log, [&](std::string_view line, int lineNumber) {
    if (!reader.read(line, fields)) {
      failure = unreadableLine(lineNumber);
      return false;
    }
    const std::size_t offset = static_cast<std::size_t>(line.data() - log.data());
    const std::size_t next = log.find('\n', offset + line.size());
    const std::size_t end = next == std::string_view::npos ? log.size() : next + 1;
    if (lineNumber == wanted) {
      span = {start, end};
      found = true;
      if (record) record->assign(fields);
    }
    start = end;
    return true;
  });
  if (!failure && !found) failure = missingLine(wanted);
  return failure;
}

}  // namespace

Result<std::string> correctedLog(std::string_view log, const ContactCorrection& correction) {
  Result<std::string> result;
  LineSpan span;
  if (Failure failure = findLine(log, correction.lineNumber, span, nullptr)) {
    result.error = failure;
    return result;
  }
  const std::string replacement = correction.replacement ? correction.replacement->toLogLine() : std::string();
  result.value.reserve(log.size() + replacement.size());
  result.value.append(log.substr(0, span.start)).append(replacement).append(log.substr(span.end));
  return result;
}

Result<QsoRecord> contactOnLine(std::string_view log, int lineNumber) {
  Result<QsoRecord> result;
  LineSpan span;
  result.error = findLine(log, lineNumber, span, &result.value);
  return result;
}

int lastLineNumber(std::string_view log) {
  int last = 0;
  forEachLine(log, [&](std::string_view, int lineNumber) {
    last = lineNumber;
    return true;
  });
  return last;
}

Failure replaceLog(const DataFolder& folder, std::string_view previous, std::string_view corrected,
                   const std::function<void()>& onDisk) {
  FileReplacements files(folder);
  files.write(kLogBackupFile, previous);
  files.write(kLogFile, corrected);
  files.sync();
  if (onDisk) onDisk();
  // The backup is in place before the log is replaced, so it always holds the log as it was.
  if (Failure failure = files.install(kLogBackupFile)) return failure;
  return files.install(kLogFile);
}

}  // namespace vc
