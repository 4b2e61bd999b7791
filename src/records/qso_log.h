#pragma once
// The contest log "vcqsolog.txt": one QsoRecord per line, oldest first, only ever appended to.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/data_folder.h"
#include "records/file_error.h"
#include "records/qso_record.h"
#include "records/text_file.h"
#include "records/written_layout.h"

namespace vc {

inline const std::string kLogFile = "vcqsolog.txt";

// The most lines a log may hold: line counts and record numbers are 16-bit.
inline constexpr int kMaxLogLines = 32767;

// Appends the record as one line, on disk before it returns.
Failure AppendQso(const DataFolder& folder, const QsoRecord& record);

// The number of lines in the log, a last line without a line end included.
Result<int> CountLogLines(const DataFolder& folder);

// The values of one log line (without its line end) as they stand in the file, padding kept.
// False when it does not hold exactly ten values or holds a stray double quote.
bool splitQsoLine(std::string_view line, std::vector<std::string_view>& values);

// Reads log lines into QsoFields without allocating, line after line. A line as the program
// writes it (each fixed field at its width) is taken in one check of its layout; any other
// line is read by the general reading rules.
class QsoLineReader {
 public:
  // False when the line (without its line end) does not hold exactly ten values or holds a
  // stray double quote. The fields point into the line, or into this reader for a value that
  // had to be padded to its width; they last until the next read.
  bool read(std::string_view line, QsoFields& fields);
  // Reads the line of `bytes` that starts at `start`, as lineAt() cuts it, and returns it and
  // where the next one starts; isContact tells whether read() would take it. A line of the
  // written layout is cut and checked in one pass over its bytes.
  [[gnu::always_inline]] LineAt readLineAt(std::string_view bytes, std::size_t start, QsoFields& fields,
                                           bool& isContact) {
    if (const written_layout::WrittenLineEnd written = written_layout::writtenLayoutLineEnd(bytes, start);
        written.end != 0) {
      const std::string_view line(bytes.data() + start, written.end - start);
      fields = written_layout::writtenLayoutFields(line);
      isContact = true;
      return {line, written.next};
    }
    return readOtherLineAt(bytes, start, fields, isContact);
  }

 private:
  LineAt readOtherLineAt(std::string_view bytes, std::size_t start, QsoFields& fields, bool& isContact);

  std::vector<std::string_view> values_;
  char padded_[QsoRecord::kFixedWidthsTotal];
};

// Calls visit(fields, lineNumber) for every line of `bytes` (lineAt()), numbered from 1, with the
// line's fields, or null for a line that is not a contact; visit returns false to stop early.
template <class Visit>
void forEachQsoLine(std::string_view bytes, Visit&& visit) {
  QsoLineReader reader;
  QsoFields fields;
  int lineNumber = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    bool isContact = false;
    start = reader.readLineAt(bytes, start, fields, isContact).next;
    if (!visit(isContact ? &fields : nullptr, ++lineNumber)) return;
  }
}

// Parses one log line (without its line end). False when it does not hold exactly ten values
// or holds a stray double quote.
bool parseQsoLine(std::string_view line, QsoRecord& record);

// The failure that reports a log line that is not a contact and was passed over.
FileError malformedLogLine(int lineNumber);

// Reads the log from the top and hands each record to `visit` with its line number; visit
// returns false to stop. A line that can't be parsed is passed over, so it shifts no other
// record, and the first such line is returned as the failure once reading has ended.
Failure ReadQsoLog(const DataFolder& folder, const std::function<bool(const QsoRecord&, int lineNumber)>& visit);

// The same reading over bytes already in memory.
Failure readQsoRecords(std::string_view bytes, const std::function<bool(const QsoRecord&, int lineNumber)>& visit);

// The same reading for a reader that only looks at the values: visit(fields, lineNumber) gets
// each record's fields, valid during the call. Written out here so that a reader's own work per
// record is compiled into the loop.
template <class Visit>
Failure readQsoFields(std::string_view bytes, Visit&& visit) {
  Failure firstBadLine;
  forEachQsoLine(bytes, [&](const QsoFields* fields, int lineNumber) {
    if (fields) return visit(*fields, lineNumber);
    if (!firstBadLine) firstBadLine = malformedLogLine(lineNumber);
    return true;
  });
  return firstBadLine;
}

}  // namespace vc
