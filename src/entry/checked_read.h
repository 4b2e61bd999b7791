#pragma once
// Reading a data file whole for one check or search.

#include <optional>
#include <string>
#include <string_view>

#include "records/file_error.h"
#include "screen/context.h"

namespace vc {

// The file's bytes; none when it can't be read, after the failure has been reported once in
// the common error message with the operation's own line.
std::optional<std::string> readOrReport(Context& ctx, const std::string& fileName, std::string_view ownLine);

// The bytes of a file read already; none when the reading failed, after the failure has been
// reported with the operation's own line.
const std::string* bytesOrReport(Context& ctx, const Result<std::string>& read, std::string_view ownLine);

}  // namespace vc
