#pragma once
// Fast readings of the log's bytes for the checks that run on every Tab: only the lines a check
// needs are parsed, so the cost stays close to that of reading the file.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "records/file_error.h"
#include "records/qso_record.h"

namespace vc {

using QsoVisit = std::function<bool(const QsoRecord&)>;

// Hands to `visit`, in log order, every record whose callsign without surrounding spaces equals
// `callsign` exactly; visit returns false to stop. Lines that
// don't hold the callsign's bytes are not parsed (they can't be that station's); a line that
// does but is not a contact is passed over and the first is returned as the failure.
Failure findQsoRecords(std::string_view bytes, std::string_view callsign, const QsoVisit& visit);

// Hands the records of the last `count` lines to `visit` in log order. A line among them that
// is not a contact is passed over and the first is returned as the failure.
Failure readLastQsoRecords(std::string_view bytes, std::size_t count, const QsoVisit& visit);

// Hands the ten values of every contact line, as they stand in the file (padding kept), to
// `visit` in log order. A line that is not a contact is passed over and the first is returned
// as the failure.
Failure readQsoLineValues(std::string_view bytes, const std::function<void(const std::vector<std::string_view>&)>& visit);

}  // namespace vc
