#include "records/login_record.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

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
  double offset = std::strtod(values[10].c_str(), nullptr);
  r.utcOffset = static_cast<std::int16_t>(std::floor(offset));
  r.email = values[11];
  return result;
}

Failure writeLoginRecord(const DataFolder& folder, const LoginRecord& record) {
  return replaceFile(folder, kLoginFile, record.toLine());
}

}  // namespace vc
