#pragma once
// Reading a data file whole for one check or search.

#include <optional>
#include <string>
#include <string_view>

#include "screen/context.h"

namespace vc {

// The file's bytes; none when it can't be read, after the failure has been reported once in
// the common error message with the operation's own line.
std::optional<std::string> readOrReport(Context& ctx, const std::string& fileName, std::string_view ownLine);

}  // namespace vc
