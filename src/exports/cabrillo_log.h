#pragma once
// The log as a Cabrillo 3.0 file, the form contest robots and organisers read.

#include <cstdint>
#include <string_view>

#include "exports/cabrillo_categories.h"
#include "exports/exported_contact.h"
#include "records/file_error.h"
#include "records/login_record.h"

namespace vc {

struct CabrilloStation {
  const LoginRecord& login;
  std::string_view contestId;
  std::int64_t claimedScore;
  std::string_view createdBy;  // the program and its version
  const CabrilloCategories& categories;
};

// The QSO: line's columns, split at single spaces: every line has the same thirteen words,
// each side giving its callsign and the exchange (report, chapter, name as one word).
inline constexpr std::string_view kCabrilloQsoTemplate =
    "QSO: freq  mo date       time call          rst ch  name       call          rst ch  name";

// The header from the login record and the categories, one QSO: line per contact in log order
// (dupes included; the robots score them), END-OF-LOG: last; lines end with CR LF. A log line
// that can't be exported, or a login record without a callsign or chapter the lines can carry,
// is the failure.
Result<ExportedLog> cabrilloLog(const CabrilloStation& station, std::string_view logBytes);

}  // namespace vc
