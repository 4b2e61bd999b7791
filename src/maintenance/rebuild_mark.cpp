#include "maintenance/rebuild_mark.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "records/line_format.h"
#include "records/text_file.h"

namespace vc {
namespace {

// The names the mark's line gives the changes, in the order of MarkedChange.
constexpr std::array<std::string_view, 4> kChangeNames = {"contact", "correction", "recount", "deletion"};

// The log's bytes told by their count and a 64-bit FNV-1a hash: a fixed rule, so that a start
// by another build of the program reads the mark alike.
std::string logIdentity(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3;
  return std::to_string(bytes.size()) + "/" + std::to_string(hash);
}

}  // namespace

// The mark's line: the change's name and, when known, the log's identity before it.
RebuildMark::RebuildMark(const DataFolder& folder, MarkedChange change, std::optional<std::string_view> logBefore)
    : folder_(folder) {
  if (change == MarkedChange::Contact && rebuildMarked(folder_)) {
    kept_ = true;
    return;
  }
  std::vector<std::string> values = {std::string(kChangeNames[static_cast<std::size_t>(change)])};
  if (logBefore) values.push_back(logIdentity(*logBefore));
  failure_ = replaceFile(folder_, kRebuildMarkFile, quotedLine(values));
  // An empty file: a disk too full for a line still takes it.
  if (failure_) failure_ = replaceFile(folder_, kRebuildMarkFile, "");
}

RebuildMark::~RebuildMark() {
  if (!failure_ && !kept_) clearRebuildMark(folder_);
}

bool rebuildMarked(const DataFolder& folder) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(folder.file(kRebuildMarkFile), ec));
}

MarkedOutcome markedOutcome(const DataFolder& folder, std::string_view logNow) {
  MarkedOutcome outcome;
  Result<std::string> mark = readWholeFile(folder, kRebuildMarkFile, size_limit::settingsFile);
  if (!mark.ok()) return outcome;
  const std::vector<std::string> values = splitValues(lineAt(mark.value, 0).line).values;
  for (std::size_t i = 0; i < kChangeNames.size(); ++i)
    if (!values.empty() && values[0] == kChangeNames[i]) outcome.change = static_cast<MarkedChange>(i);
  outcome.logAsBefore = outcome.change && values.size() == 2 && values[1] == logIdentity(logNow);
  return outcome;
}

void clearRebuildMark(const DataFolder& folder) { removeFile(folder, kRebuildMarkFile); }

}  // namespace vc
