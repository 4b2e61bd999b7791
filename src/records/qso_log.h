#pragma once
// The contest log "vcqsolog.txt": one QsoRecord per line, oldest first, only ever appended to.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/data_folder.h"
#include "records/file_error.h"
#include "records/qso_record.h"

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

}  // namespace vc
