/*
 * Gives a file's bytes or reports why there are none; readOrReport reads the file itself and
 * leaves the reporting to bytesOrReport.
 */
#include "entry/checked_read.h"

#include "records/text_file.h"
#include "screen/error_message.h"

namespace vc {

std::optional<std::string> readOrReport(Context& ctx, const std::string& fileName, std::string_view ownLine) {
  Result<std::string> read = readWholeFile(ctx.folder, fileName);
  if (!bytesOrReport(ctx, read, ownLine)) return std::nullopt;
  return std::move(read.value);
}

// The pointer leads into `read` and lasts only as long as that result.
const std::string* bytesOrReport(Context& ctx, const Result<std::string>& read, std::string_view ownLine) {
  if (read.ok()) return &read.value;
  reportError(ctx.op, *read.error, ownLine);
  return nullptr;
}

}  // namespace vc
