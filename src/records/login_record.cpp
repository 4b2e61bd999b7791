/*
 * Turns the station's twelve values into a line of text and back, with one field order serving
 * both directions. Writing replaces the whole file; reading gathers values across lines, brings
 * their number to exactly twelve and moves them into the record. An offset that can't be read
 * becomes zero and is not reported as a failure.
 */
#include "records/login_record.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "records/line_format.h"
#include "records/number_text.h"
#include "records/text_file.h"
#include "records/value_file.h"

namespace vc {
namespace {

// The record's values in file order: ten texts, the UTC offset, the e-mail address.
constexpr std::size_t kValueCount = 12;
constexpr std::size_t kOffsetValue = 10;
constexpr std::size_t kEmailValue = 11;

// The ten text values that stand before the offset, in file order.
template <class Record>
auto textValues(Record& r) {
  // Reading and writing both walk this array, so its order is the file's order; swapping entries
  // would load existing files into the wrong fields.
  return std::array{&r.callsign, &r.chapterNumber, &r.address, &r.state, &r.report,
                    &r.name,     &r.chapterName,   &r.city,    &r.zip,   &r.contestYear};
}

}  // namespace

std::optional<std::int16_t> utcOffsetFromText(std::string_view text) {
  std::optional<DecimalText> number = parseDecimalText(text);
  if (!number) return std::nullopt;
  const std::size_t significant = std::min(number->whole.find_first_not_of('0'), number->whole.size());
  // Leading zeros don't count, so "000012" passes with two digits; the limit keeps std::stol from
  // throwing on a long run.
  if (number->whole.size() - significant > 5) return std::nullopt;  // far outside the 16-bit range
  long hours = number->whole.empty() ? 0 : std::stol(number->whole);
  if (number->negative) {
    const bool fraction = number->fraction.find_first_not_of('0') != std::string::npos;
    // Rounds down rather than towards zero: "-3.5" gives -3 - 1 = -4, while "-3.0" stays -3.
    hours = -hours - (fraction ? 1 : 0);
  }
  if (hours < std::numeric_limits<std::int16_t>::min() || hours > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(hours);
}

std::string LoginRecord::toLine() const {
  std::string line;
  for (const std::string* value : textValues(*this)) {
    line += inQuotes(*value);
    line += ',';
  }
  line += std::to_string(utcOffset);
  line += ',';
  line += inQuotes(email);
  line += kLineEnd;
  return line;
}

Result<LoginRecord> readLoginRecord(const DataFolder& folder) {
  Result<LoginRecord> result;
  // The twelve values may stand on more than one line in a hand-edited file.
  std::vector<std::string> values;
  result.error = forEachValueLine(folder, kLoginFile, size_limit::settingsFile,
                                  [&](std::vector<std::string>& lineValues) {
    for (std::string& value : lineValues) values.push_back(std::move(value));
    return values.size() < kValueCount;
  });
  if (!result.ok()) return result;
  // Missing values become empty and surplus ones from the last line read are dropped, so the
  // indexes below exist.
  values.resize(kValueCount);
  LoginRecord& r = result.value;
  const auto texts = textValues(r);
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = std::move(values[i]);
  r.utcOffset = utcOffsetFromText(values[kOffsetValue]).value_or(0);
  r.email = std::move(values[kEmailValue]);
  return result;
}

Failure writeLoginRecord(const DataFolder& folder, const LoginRecord& record) {
  return replaceFile(folder, kLoginFile, record.toLine());
}

}  // namespace vc
