/*
 * Judges a callsign by its first three characters; the length matters only for being under or
 * exactly three.
 */
#include "entry/callsign_form.h"

#include "records/windows1252.h"

namespace vc {
namespace {

// Where char is signed, Ø (byte 216) would compare as -40, below 'A'.
unsigned char code(char c) { return static_cast<unsigned char>(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSlashedZero(char c) { return c == kSlashedZero; }

}  // namespace

// The tests are taken in order and the first that applies decides.
bool callsignFormValid(std::string_view c) {
  if (c.size() < 3) return false;
  const char c1 = c[0], c2 = c[1], c3 = c[2];
  if (isSlashedZero(c1) && isSlashedZero(c2)) return false;
  if (isSlashedZero(c2) && !isSlashedZero(c3)) return true;
  if (isSlashedZero(c3) && !isSlashedZero(c2)) return true;
  if (isDigit(c2) && isDigit(c3)) return false;
  // Must come before the next test: "12A" passes here, while "12AB" goes on and is refused.
  if (c.size() == 3 && isDigit(c2) && code(c3) >= 'A') return true;
  if (isDigit(c1) && isDigit(c2)) return false;
  if (code(c2) > '9' && code(c3) > '9') return false;
  return true;
}

}  // namespace vc
