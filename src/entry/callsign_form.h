#pragma once
// The form a callsign must have before reports are exchanged: a rough test that the prefix
// carries its digit in the second or third place.

#include <string_view>

namespace vc {

// The callsign as it stands in the callsign field (a typed zero is held as Ø, byte 216).
bool callsignFormValid(std::string_view callsign);

}  // namespace vc
