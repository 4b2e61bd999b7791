#include "entry/checked_read.h"

#include "records/text_file.h"
#include "screen/error_message.h"

namespace vc {

std::optional<std::string> readOrReport(Context& ctx, const std::string& fileName, std::string_view ownLine) {
  Result<std::string> bytes = readWholeFile(ctx.folder, fileName);
  if (!bytes.ok()) {
    reportError(ctx.op, *bytes.error, ownLine);
    return std::nullopt;
  }
  return std::move(bytes.value);
}

}  // namespace vc
