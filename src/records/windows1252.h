#pragma once
// Character rules of the Windows-1252 code page, in which all program text is held.

#include <string>
#include <string_view>

namespace vc {

// The character a byte stands for, as a Unicode code point. Five bytes stand for no character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D); they give U+FFFD, the replacement character.
char32_t codePointOf1252(char c);
inline constexpr char32_t kNoCharacter = 0xFFFD;

// The text in UTF-8, the encoding file names take on Linux.
std::string utf8From1252(std::string_view text);

// Ø, which callsigns carry wherever the operator typed the digit zero.
inline constexpr char kSlashedZero = '\xD8';

// The upper-case form of a typed character: a-z and the accented small letters become their
// capitals (à gives À, š gives Š, ÿ gives Ÿ); every other character stays as it is, including
// ß and µ, which have no single-character capital.
char upperCase1252(char c);

}  // namespace vc
