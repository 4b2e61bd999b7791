#include "records/bonus_calls.h"

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

Failure appendBonusCall(const DataFolder& folder, const std::string& callsign) {
  return appendToFile(folder, kBonusCallFile, inQuotes(trimmed(callsign)) + std::string(kLineEnd));
}

}  // namespace vc
