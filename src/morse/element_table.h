#pragma once

#include <string_view>

namespace vc {

// The keying of one character as a run of units: '1' key down, '0' key up, closed by an 'x'
// that is one more unit of key up. Every unit lasts the same time.
//
// Looks the character up after upper-casing it (Windows-1252, so the lower-case slashed o
// finds the slashed zero). Returns an empty view for a character the table doesn't hold.
std::string_view elementString(char character);

}  // namespace vc
