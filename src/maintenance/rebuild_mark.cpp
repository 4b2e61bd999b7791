#include "maintenance/rebuild_mark.h"

#include <filesystem>
#include <system_error>

#include "records/text_file.h"

namespace vc {

// The mark is an empty file: its name says it all, and a disk too full for a line still takes it.
RebuildMark::RebuildMark(const DataFolder& folder) : folder_(folder) {
  failure_ = replaceFile(folder_, kRebuildMarkFile, "");
}

RebuildMark::~RebuildMark() {
  if (!failure_ && !kept_) clearRebuildMark(folder_);
}

bool rebuildMarked(const DataFolder& folder) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(folder.file(kRebuildMarkFile), ec));
}

void clearRebuildMark(const DataFolder& folder) { removeFile(folder, kRebuildMarkFile); }

}  // namespace vc
