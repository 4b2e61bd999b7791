#pragma once
// Correcting one logged contact: the log written anew with that contact replaced or removed,
// the previous log kept as "vcqsolog.bak". Every other line stays as it was, byte for byte.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"
#include "records/qso_record.h"

namespace vc {

inline const std::string kLogBackupFile = "vcqsolog.bak";

// The contact on one line of the log (numbered from 1): the record that replaces it, or none to
// remove it.
struct ContactCorrection {
  int lineNumber = 0;
  std::optional<QsoRecord> replacement;
};

// The log with the correction made. Fails at the first line that is not a contact, so that no
// correction ever drops or rewrites a line the program could not read, and when the log has no
// such line.
Result<std::string> correctedLog(std::string_view log, const ContactCorrection& correction);

// The record on a line of the log; fails like correctedLog.
Result<QsoRecord> contactOnLine(std::string_view log, int lineNumber);

// The number of the log's last line (0 for an empty log).
int lastLineNumber(std::string_view log);

// Puts `corrected` in place of the log whose bytes are `previous`. Both are written to work
// files beside the log and put on disk; then the previous log becomes "vcqsolog.bak" and the
// corrected one is renamed over the log. A crash at any moment leaves the old or the new log
// whole under the log's name. `onDisk` runs once both work files are on disk, before any
// rename.
Failure replaceLog(const DataFolder& folder, std::string_view previous, std::string_view corrected,
                   const std::function<void()>& onDisk = {});

}  // namespace vc
