#pragma once
// Correcting one logged contact: the log written anew with that contact replaced or removed,
// the previous log kept as "vcqsolog.bak". Every other line stays as it was, byte for byte,
// but for the DUPE marks of the callsigns the correction touches.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"
#include "records/qso_record.h"

namespace vc {

inline const std::string kLogBackupFile = "vcqsolog.bak";
// The second name the log's bytes take while they become the backup; a crash in a correction
// can leave it behind.
inline const std::string kLogBackupLinkFile = kLogBackupFile + ".link";

// The contact on one line of the log (numbered from 1): the record that replaces it, or none to
// remove it.
struct ContactCorrection {
  int lineNumber = 0;
  std::optional<QsoRecord> replacement;
};

// The log with the correction made. A value the replacement leaves as it was (the same callsign,
// report, chapter... once padding and leading zeros are set aside) keeps its bytes, and a
// replacement that changes nothing leaves the line as it was. Then the DUPE marks of the
// callsign corrected or removed and of the callsign written are as remarkedDupes() gives them.
// Fails at the first line that is not a contact, so that no correction ever drops or rewrites a
// line the program could not read, and when the log has no such line.
Result<std::string> correctedLog(std::string_view log, const ContactCorrection& correction);

// The log with the DUPE marks of these callsigns as logging their contacts in order gives them:
// the first contact with a callsign on a band and mode is counted, every later one is "DUPE".
// A contact that becomes a dupe has its comment replaced by "DUPE"; one that stops being a dupe
// gets the comment the chapter check gives (the non-member mark "VEV" for chapter 599, none for
// any other). Only the comments of those lines change, and only their bytes when they stand in
// quotes. Fails at the first line that is not a contact.
Result<std::string> remarkedDupes(std::string_view log, const std::set<std::string>& callsigns);

// The record on a line of the log; fails like correctedLog.
Result<QsoRecord> contactOnLine(std::string_view log, int lineNumber);

// The number of the log's last line (0 for an empty log).
int lastLineNumber(std::string_view log);

// Puts `corrected` in place of the log whose bytes are `previous`. The corrected log is written
// to a work file beside the log and put on disk; the previous log becomes "vcqsolog.bak" under
// a second name (a hard link, so the save needs room for one copy of the log; a copy where the
// file system has no links), and the corrected one is renamed over the log. A crash at any
// moment leaves the old or the new log whole under the log's name. `onDisk` runs once the work
// files are on disk, before any rename.
Failure replaceLog(const DataFolder& folder, std::string_view previous, std::string_view corrected,
                   const std::function<void()>& onDisk = {});

}  // namespace vc
