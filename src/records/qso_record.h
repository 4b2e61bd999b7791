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

struct QsoFields;

struct QsoRecord {
  static constexpr std::size_t kCallsignWidth = 8, kRptSentWidth = 4, kRptRcvWidth = 4, kChapterWidth = 3,
                               kNameWidth = 7, kBandWidth = 3, kModeWidth = 3, kQsoDateWidth = 10,
                               kQsoTimeWidth = 6;
  static constexpr std::size_t kFieldCount = 10;
  // The fixed fields' widths in field order.
  static constexpr std::size_t kFixedWidths[kFieldCount - 1] = {kCallsignWidth, kRptSentWidth, kRptRcvWidth,
                                                                 kChapterWidth,  kNameWidth,    kBandWidth,
                                                                 kModeWidth,     kQsoDateWidth, kQsoTimeWidth};
  static constexpr std::size_t kFixedWidthsTotal = kCallsignWidth + kRptSentWidth + kRptRcvWidth + kChapterWidth +
                                                   kNameWidth + kBandWidth + kModeWidth + kQsoDateWidth +
                                                   kQsoTimeWidth;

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

  // Takes the fields' values, each fixed field at its width; the strings keep their storage,
  // so a record read into line after line allocates nothing but a longer comment.
  void assign(const QsoFields& fields);

  // The record as one log line, CR LF included.
  std::string toLogLine() const;
};

// The bytes of a fixed field, exactly Width of them: a reader that copies it knows the size
// where it is compiled.
template <std::size_t Width>
struct FixedField {
  const char* chars;
  operator std::string_view() const { return std::string_view(chars, Width); }
};

// The ten fields of one log line without copying them: the nine fixed fields at their widths,
// the comment as written. For readers that only look at the values.
struct QsoFields {
  FixedField<QsoRecord::kCallsignWidth> Callsign;
  FixedField<QsoRecord::kRptSentWidth> RptSent;
  FixedField<QsoRecord::kRptRcvWidth> RptRcv;
  FixedField<QsoRecord::kChapterWidth> Chapter;
  FixedField<QsoRecord::kNameWidth> Name;
  FixedField<QsoRecord::kBandWidth> Band;
  FixedField<QsoRecord::kModeWidth> Mode;
  FixedField<QsoRecord::kQsoDateWidth> QsoDate;
  FixedField<QsoRecord::kQsoTimeWidth> QsoTime;
  std::string_view Comment;
};

}  // namespace vc
