#pragma once
// Eight bytes of text looked at as one word: which of them are a given character or a digit,
// found for all eight in a few steps instead of byte after byte. For readers that look at every
// line of the log. A byte's mark is its top bit (bit 8i+7 for byte i); no other bit is set.

#include <bit>
#include <cstdint>
#include <cstring>

namespace vc::byte_words {

static_assert(std::endian::native == std::endian::little, "byte i of a word is its bits 8i to 8i+7");

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101, kTopBits = 0x8080808080808080,
                               kLow7 = 0x7F7F7F7F7F7F7F7F;

// The eight bytes at `at`, the first in the lowest bits.
inline std::uint64_t eightBytes(const void* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The marks of the bytes of `word` that are zero: a zero byte alone keeps its top bit clear
// through the addition, and no carry crosses into the next byte.
constexpr std::uint64_t zeroMarks(std::uint64_t word) { return ~(((word & kLow7) + kLow7) | word | kLow7); }

// The marks of the bytes of `word` that are `c`.
constexpr std::uint64_t marksOf(std::uint64_t word, char c) {
  return zeroMarks(word ^ (kEveryByte * static_cast<unsigned char>(c)));
}

// The marks of the bytes of `word` that are '0' to '9': the high half 3, and the low half below
// ten, which adding 6 to it never carries into the byte's 16s bit.
constexpr std::uint64_t digitMarks(std::uint64_t word) {
  const std::uint64_t highHalf3 = zeroMarks((word & 0xF0F0F0F0F0F0F0F0) ^ 0x3030303030303030);
  const std::uint64_t lowHalfOver9 = (((word & 0x0F0F0F0F0F0F0F0F) + 0x0606060606060606) & 0x1010101010101010) << 3;
  return highHalf3 & ~lowHalfOver9;
}

}  // namespace vc::byte_words
