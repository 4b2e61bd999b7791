#pragma once
// Character rules of the Windows-1252 code page, in which all program text is held.

namespace vc {

// Ø, which callsigns carry wherever the operator typed the digit zero.
inline constexpr char kSlashedZero = '\xD8';

// The upper-case form of a typed character: a-z and the accented small letters become their
// capitals (à gives À, š gives Š, ÿ gives Ÿ); every other character stays as it is, including
// ß and µ, which have no single-character capital.
char upperCase1252(char c);

// The Unicode character a byte stands for; the five bytes the code page leaves unassigned give
// U+FFFD.
char16_t unicodeOf1252(char c);

// The byte of a Unicode character (UTF-16 code unit); "?" for one the code page can't hold.
char from1252Unicode(char16_t code);

}  // namespace vc
