/*
 * Keeps the file of claimed callsigns free of repeats: each append first reads the whole file and
 * looks for the call.
 */
#include "records/bonus_calls.h"

#include <algorithm>
#include <set>

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {

std::vector<std::string> claimedCallsigns(std::string_view bytes) {
  std::vector<std::string> callsigns;
  std::set<std::string> seen;
  forEachLine(bytes, [&](std::string_view line, int) {
    // A line may hold several values; the set lets through the first of each, so A, B, A gives A,
    // B.
    for (std::string& value : splitValues(line).values)
      if (seen.insert(value).second) callsigns.push_back(std::move(value));
    return true;
  });
  return callsigns;
}

Failure appendBonusCall(const DataFolder& folder, const std::string& callsign) {
  const std::string call = trimmed(callsign);
  Result<std::string> bytes = readWholeFile(folder, kBonusCallFile);
  // After any failure but a missing file nothing is appended, as the call can't be looked up.
  if (!bytes.ok() && bytes.error->number != error_number::fileNotFound) return bytes.error;
  const std::vector<std::string> claimed = claimedCallsigns(bytes.value);
  if (std::find(claimed.begin(), claimed.end(), call) != claimed.end()) return std::nullopt;
  return appendToFile(folder, kBonusCallFile, inQuotes(call) + std::string(kLineEnd));
}

}  // namespace vc
