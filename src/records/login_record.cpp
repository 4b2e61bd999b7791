#include "records/login_record.h"

#include <cctype>
#include <limits>
#include <vector>

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

std::optional<std::int16_t> utcOffsetFromText(std::string_view text) {
  const std::string number = trimmed(text);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) negative = number[pos++] == '-';
  long hours = 0;
  bool digits = false, fraction = false;
  auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (; pos < number.size() && isDigit(number[pos]); ++pos) {
    digits = true;
    hours = hours * 10 + (number[pos] - '0');
    if (hours > 100000) return std::nullopt;
  }
  if (pos < number.size() && number[pos] == '.') {
    for (++pos; pos < number.size() && isDigit(number[pos]); ++pos) {
      digits = true;
      fraction = fraction || number[pos] != '0';
    }
  }
  if (!digits || pos != number.size()) return std::nullopt;
  if (negative) hours = -hours - (fraction ? 1 : 0);
  if (hours < std::numeric_limits<std::int16_t>::min() || hours > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(hours);
}

std::string LoginRecord::toLine() const {
  std::string line;
  for (const std::string* value : {&callsign, &chapterNumber, &address, &state, &report, &name, &chapterName, &city,
                                   &zip, &contestYear}) {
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
  Result<std::string> bytes = readWholeFile(folder, kLoginFile);
  if (!bytes.ok()) {
    result.error = bytes.error;
    return result;
  }
  // The twelve values may stand on more than one line in a hand-edited file.
  std::vector<std::string> values;
  forEachLine(bytes.value, [&](std::string_view line, int) {
    for (std::string& value : splitValues(line).values) values.push_back(std::move(value));
    return values.size() < 12;
  });
  values.resize(12);
  LoginRecord& r = result.value;
  std::string* texts[] = {&r.callsign, &r.chapterNumber, &r.address, &r.state, &r.report,     &r.name,
                          &r.chapterName, &r.city,       &r.zip,     &r.contestYear};
  for (int i = 0; i < 10; ++i) *texts[i] = values[i];
  r.utcOffset = utcOffsetFromText(values[10]).value_or(0);
  r.email = values[11];
  return result;
}

Failure writeLoginRecord(const DataFolder& folder, const LoginRecord& record) {
  return replaceFile(folder, kLoginFile, record.toLine());
}

}  // namespace vc
