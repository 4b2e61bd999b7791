#pragma once
// Character rules of the Windows-1252 code page, in which all program text is held.

namespace vc {

// Ø, which callsigns carry wherever the operator typed the digit zero.
inline constexpr char kSlashedZero = '\xD8';

// The upper-case form of a typed character: a-z and the accented small letters become their
// capitals (à gives À, š gives Š, ÿ gives Ÿ); every other character stays as it is, including
// ß and µ, which have no single-character capital.
char upperCase1252(char c);

}  // namespace vc
