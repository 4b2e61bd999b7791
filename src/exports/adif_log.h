#pragma once
// The log as an ADIF 3 file (the .adi text form), the form general logging programs and the
// confirmation services read.

#include <string_view>

#include "exports/exported_contact.h"
#include "records/file_error.h"
#include "records/login_record.h"

namespace vc {

struct AdifStation {
  const LoginRecord& login;
  std::string_view contestId;
  std::string_view digitalMode;       // the ADIF mode of a contact logged as "DIG"
  std::string_view programName;
  std::string_view programVersion;
  std::string_view createdTimestamp;  // yyyymmdd hhmmss, UTC
};

// A header and <EOH>, then one record per contact in log order ending <EOR>; lines end with
// CR LF. Values are ASCII with their padding removed, and every declared length is the
// number of bytes that follow it. A log line that can't be exported, or a login record without
// a callsign or chapter the records can carry, is the failure.
Result<ExportedLog> adifLog(const AdifStation& station, std::string_view logBytes);

}  // namespace vc
