#pragma once
// Character rules of the Windows-1252 code page, in which all program text is held.

#include <string>
#include <string_view>

namespace vc {

// Ø, which callsigns carry wherever the operator typed the digit zero.
inline constexpr char kSlashedZero = '\xD8';

// The upper-case form of a typed character: a-z and the accented small letters become their
// capitals (à gives À, š gives Š, ÿ gives Ÿ); every other character stays as it is, including
// ß and µ, which have no single-character capital.
char upperCase1252(char c);

// The Unicode character a byte stands for. Five bytes stand for no character (0x81, 0x8D,
// 0x8F, 0x90, 0x9D); they give U+FFFD, the replacement character.
char16_t unicodeOf1252(char c);
inline constexpr char16_t kNoCharacter = 0xFFFD;

// The byte of a Unicode character (UTF-16 code unit); "?" for one the code page can't hold.
char from1252Unicode(char16_t code);

// The text in UTF-8, the encoding file names take on Linux.
std::string utf8From1252(std::string_view text);

}  // namespace vc
