#pragma once
// The summary file's layout: the summary sheet with the station, the score calculation and the
// bonus claims; the information page with the chapters worked per mode; and the log listing.

#include <cstdint>
#include <string>
#include <vector>

#include "records/counters.h"
#include "records/login_record.h"
#include "records/qso_record.h"
#include "reports/line_printer.h"

namespace vc {

// Ten claims count at most, ten points each.
inline constexpr int kMaxBonusClaims = 10;
inline constexpr int kPointsPerBonusClaim = 10;

// The bonus points of the claims counted (at most ten).
std::int64_t bonusPoints(std::size_t claims);
// The sheet's final score: all contacts times all chapters, plus the bonus points.
std::int64_t finalScore(const Counters& counters, std::size_t claims);

struct SummaryInputs {
  const LoginRecord& login;
  const Counters& counters;
  const std::vector<std::string>& cwChapters;
  const std::vector<std::string>& phoneChapters;
  const std::vector<std::string>& digitalChapters;
  const std::vector<std::string>& bonusCalls;  // the claims counted, at most ten
};

// Everything up to the listing's heading line.
void writeSummarySheet(LinePrinter& out, const SummaryInputs& in);

// One listing line per logged contact, numbered from 1 in file order.
void writeListingLine(LinePrinter& out, std::int64_t recordNumber, const QsoFields& record);

}  // namespace vc
