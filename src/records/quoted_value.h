#pragma once
// A value read from a file or typed, quoted in a message to the operator.

#include <cstddef>
#include <string>
#include <string_view>

namespace vc {

// The value between double quotes. A long one is cut after its first kQuotedValueLength bytes,
// "..." marking the cut, so that no line of a file makes a message box wider than the screen.
inline constexpr std::size_t kQuotedValueLength = 60;
std::string quotedValue(std::string_view value);

}  // namespace vc
