/*
 * Appends contacts to the log, counts its lines and turns them back into records. Reading has two
 * routes: a line in exactly the written layout has its fields taken straight from their places,
 * and any other line is split at its commas and its short values padded. Both routes yield views
 * rather than copies, so the log's bytes and the reader must outlive the fields.
 */
#include "records/qso_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "records/line_format.h"
#include "records/text_file.h"
#include "records/written_layout.h"

namespace vc {
namespace {

using written_layout::kFixedFields;

// Where each fixed field's bytes start, and the comment: a record's fields.
struct FieldStarts {
  // Only start addresses are kept; each field's length comes from its fixed width, so at least
  // that many bytes must be readable from each pointer.
  std::array<const char*, kFixedFields> fixed;
  std::string_view comment;

  QsoFields fields() const {
    return {{fixed[0]}, {fixed[1]}, {fixed[2]}, {fixed[3]}, {fixed[4]}, {fixed[5]}, {fixed[6]}, {fixed[7]}, {fixed[8]},
            comment};
  }
};

// True when the line (without its line end) has exactly the written layout: a log holding it
// alone would be cut there. The general reading would then give the values of
// writtenLayoutFields().
bool hasWrittenLayout(std::string_view line) {
  const written_layout::WrittenLineEnd written = written_layout::writtenLayoutLineEnd(line, 0);
  // An end of zero means the layout did not match; an end before the line's own means something
  // follows it.
  return written.end != 0 && written.end == line.size();
}

}  // namespace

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

LineAt QsoLineReader::readOtherLineAt(std::string_view bytes, std::size_t start, QsoFields& fields, bool& isContact) {
  const LineAt any = lineAt(bytes, start);
  isContact = read(any.line, fields);
  return any;
}

bool QsoLineReader::read(std::string_view line, QsoFields& fields) {
  if (hasWrittenLayout(line)) {
    fields = written_layout::writtenLayoutFields(line);
    return true;
  }
  if (!splitQsoLine(line, values_)) return false;
  // A value at least as wide as its field is cut in place; a narrower one is padded here.
  FieldStarts starts;
  // Moves on by a full field width after each padded value, so padded values never overlap. The
  // next read starts again at the front and overwrites them.
  char* padded = padded_;
  for (std::size_t i = 0; i < kFixedFields; ++i) {
    const std::size_t width = QsoRecord::kFixedWidths[i];
    const std::string_view value = values_[i];
    starts.fixed[i] = value.data();
    // Wide enough, so the pointer into the line stands. Otherwise "AB" in a field of width 5 would
    // be copied and followed by three spaces.
    if (value.size() >= width) continue;
    std::memcpy(padded, value.data(), value.size());
    std::memset(padded + value.size(), ' ', width - value.size());
    starts.fixed[i] = padded;
    padded += width;
  }
  starts.comment = values_[kFixedFields];
  fields = starts.fields();
  return true;
}

bool parseQsoLine(std::string_view line, QsoRecord& record) {
  // One reader per thread keeps its vector's storage between calls. Its fields last only until the
  // next read, so the record takes them at once.
  thread_local QsoLineReader reader;
  QsoFields fields;
  if (!reader.read(line, fields)) return false;
  record.assign(fields);
  return true;
}

FileError malformedLogLine(int lineNumber) {
  return FileError{error_number::inputPastEnd, "Line " + std::to_string(lineNumber) + " of " + kLogFile +
                                                   " is not a contact of ten values in double quotes and was passed over"};
}

Failure readQsoRecords(std::string_view bytes, const std::function<bool(const QsoRecord&, int lineNumber)>& visit) {
  // The same record is refilled for each contact, so a visitor that wants to keep one must copy
  // it.
  QsoRecord record;
  return readQsoFields(bytes, [&](const QsoFields& fields, int lineNumber) {
    record.assign(fields);
    return visit(record, lineNumber);
  });
}

Failure ReadQsoLog(const DataFolder& folder, const std::function<bool(const QsoRecord&, int lineNumber)>& visit) {
  Result<std::string> bytes = readWholeFile(folder, kLogFile);
  if (!bytes.ok()) return bytes.error;
  return readQsoRecords(bytes.value, visit);
}

}  // namespace vc
