/*
 * Builds a contact record from loose values or from a line already split into fields, and turns it
 * back into a log line. Both ways in leave the nine fixed fields at exactly their widths, while
 * the comment keeps whatever length it has. toLogLine hands the fields on as they stand, in the
 * same order fromValues takes them.
 */
#include "records/qso_record.h"

#include <cstring>

#include "records/line_format.h"

namespace vc {
namespace {

// Writes a fixed field's value in place, with a copy of a size known here, which needs no
// library call.
template <std::size_t Width>
void writeFixed(std::string& field, FixedField<Width> value) {
  // The fields are public strings, so one may have been given another length; the copy below needs
  // room for exactly Width bytes.
  if (field.size() != Width) field.resize(Width);
  std::memcpy(field.data(), value.chars, Width);
}

}  // namespace

std::string fitWidth(std::string_view value, std::size_t width) {
  std::string out(value.substr(0, width));
  out.resize(width, ' ');
  return out;
}

QsoRecord QsoRecord::fromValues(const std::vector<std::string>& values) {
  // Missing values read as empty and give blank fields; values past the tenth are ignored.
  auto value = [&](std::size_t i) -> std::string_view { return i < values.size() ? std::string_view(values[i]) : ""; };
  QsoRecord r;
  r.Callsign = fitWidth(value(0), kCallsignWidth);
  r.RptSent = fitWidth(value(1), kRptSentWidth);
  r.RptRcv = fitWidth(value(2), kRptRcvWidth);
  r.Chapter = fitWidth(value(3), kChapterWidth);
  r.Name = fitWidth(value(4), kNameWidth);
  r.Band = fitWidth(value(5), kBandWidth);
  r.Mode = fitWidth(value(6), kModeWidth);
  r.QsoDate = fitWidth(value(7), kQsoDateWidth);
  r.QsoTime = fitWidth(value(8), kQsoTimeWidth);
  r.Comment = std::string(value(9));
  return r;
}

void QsoRecord::assign(const QsoFields& f) {
  writeFixed(Callsign, f.Callsign);
  writeFixed(RptSent, f.RptSent);
  writeFixed(RptRcv, f.RptRcv);
  writeFixed(Chapter, f.Chapter);
  writeFixed(Name, f.Name);
  writeFixed(Band, f.Band);
  writeFixed(Mode, f.Mode);
  writeFixed(QsoDate, f.QsoDate);
  writeFixed(QsoTime, f.QsoTime);
  Comment.assign(f.Comment);
}

std::string QsoRecord::toLogLine() const {
  return quotedLine({Callsign, RptSent, RptRcv, Chapter, Name, Band, Mode, QsoDate, QsoTime, Comment});
}

}  // namespace vc
