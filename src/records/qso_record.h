#pragma once
// One logged contact: nine fixed-width fields and a free comment.

#include <string>
#include <string_view>
#include <vector>

namespace vc {

// Pads on the right with spaces or cuts to the leftmost `width` characters.
std::string fitWidth(std::string_view value, std::size_t width);

// Comment markers with a meaning of their own; compared exactly.
inline constexpr std::string_view kDupeMarker = "DUPE";
inline constexpr std::string_view kNonMemberMarker = "VEV";
inline constexpr std::string_view kBonusClaimMarker = "BNVC";

struct QsoRecord {
  static constexpr std::size_t kCallsignWidth = 8, kRptSentWidth = 4, kRptRcvWidth = 4, kChapterWidth = 3,
                               kNameWidth = 7, kBandWidth = 3, kModeWidth = 3, kQsoDateWidth = 10,
                               kQsoTimeWidth = 6;
  static constexpr std::size_t kFieldCount = 10;

  std::string Callsign = std::string(kCallsignWidth, ' ');
  std::string RptSent = std::string(kRptSentWidth, ' ');
  std::string RptRcv = std::string(kRptRcvWidth, ' ');
  std::string Chapter = std::string(kChapterWidth, ' ');
  std::string Name = std::string(kNameWidth, ' ');
  std::string Band = std::string(kBandWidth, ' ');
  std::string Mode = std::string(kModeWidth, ' ');
  std::string QsoDate = std::string(kQsoDateWidth, ' ');
  std::string QsoTime = std::string(kQsoTimeWidth, ' ');
  std::string Comment;

  // Stores the ten values in field order with the fixed-width rule.
  static QsoRecord fromValues(const std::vector<std::string>& values);

  // The record as one log line, CR LF included.
  std::string toLogLine() const;
};

}  // namespace vc
