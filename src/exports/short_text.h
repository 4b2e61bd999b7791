#pragma once
// A fixed field's value as the exports write it: trimmed of the spaces around it, at most eight
// bytes, held as one machine word with spaces after it. Trimming, checking and converting it
// take a few operations on the word and no loop that ends with its length: such a loop ends at
// a different byte for most contacts of a log and is mispredicted each time.

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "records/qso_record.h"

namespace vc {

// Plain ASCII for every byte: printable ASCII as it is, Ø (216) the digit zero, the accented
// Windows-1252 letters their base letter, any other byte above 127 or below 32 a "?".
inline constexpr std::array<char, 256> kAsciiOfByte = [] {
  // Windows-1252 bytes 192 to 255 by their base letter; Ø (216) is the callsigns' zero.
  constexpr std::string_view kLettersFrom192 = "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::array<char, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte)
    table[byte] = byte >= 192 ? kLettersFrom192[byte - 192] : byte >= 32 && byte < 127 ? static_cast<char>(byte) : '?';
  return table;
}();

// A text of at most eight bytes, in one machine word.
struct ShortText {
  static constexpr std::size_t kMostBytes = 8;

  char chars[kMostBytes] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};  // the text, then spaces
  std::size_t size = 0;

  std::string_view view() const { return {chars, size}; }
  bool empty() const { return size == 0; }
  // The text is digits only, at least one.
  bool isDigits() const;
  // A space stands inside the text.
  bool holdsSpace() const;
  // The text in plain ASCII (kAsciiOfByte), one byte for one byte.
  ShortText ascii() const;
  // The text after spaces up to `width` columns, or as it is when as long; `width` is less
  // than kMostBytes.
  ShortText alignedRight(std::size_t width) const;
};

// A text known where it is compiled, as a band's ADIF name.
consteval ShortText shortText(std::string_view text) {
  ShortText result;
  for (std::size_t i = 0; i < text.size(); ++i) result.chars[i] = text[i];
  result.size = text.size();
  return result;
}

namespace short_text {

// The eight bytes as one number, the first byte lowest on every machine.
inline std::uint64_t wordOf(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

inline void storeWord(std::uint64_t word, char* bytes) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(bytes, &word, sizeof word);
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kSpaces = ' ' * kEveryByte, kHighBits = 0x80 * kEveryByte, kLowBits = 0x7F * kEveryByte;

// The high bit of every byte of `word` that is zero, nothing else.
constexpr std::uint64_t zeroBytes(std::uint64_t word) { return ~(((word & kLowBits) + kLowBits) | word | kLowBits); }

// All bits of the first `count` bytes (count at most 8).
constexpr std::uint64_t firstBytes(std::size_t count) {
  return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
}

// The `count` bytes at `bytes` (one to eight) as the first bytes of a number, the rest zero,
// read in at most two loads of a width known where compiled. A copy into a word in memory
// would be read back before its bytes reach it, a wait of many cycles.
template <std::size_t Count>
std::uint64_t firstBytesAt(const char* bytes) {
  static_assert(Count >= 1 && Count <= 8);
  if constexpr (Count == 8) {
    return wordOf(bytes);
  } else {
    // Two reads of a power-of-two width that overlap where the count needs it; the overlap
    // holds the same bytes in both.
    using Half = std::conditional_t<(Count > 4), std::uint32_t,
                                    std::conditional_t<(Count > 2), std::uint16_t, std::uint8_t>>;
    Half low, high;
    std::memcpy(&low, bytes, sizeof low);
    std::memcpy(&high, bytes + Count - sizeof high, sizeof high);
    if constexpr (std::endian::native == std::endian::big) {
      if constexpr (sizeof(Half) == 4) low = __builtin_bswap32(low), high = __builtin_bswap32(high);
      if constexpr (sizeof(Half) == 2) low = __builtin_bswap16(low), high = __builtin_bswap16(high);
    }
    return std::uint64_t{low} | std::uint64_t{high} << (8 * (Count - sizeof high));
  }
}

// The high bit of every byte of the word that is not printable ASCII, " " to "~". Each byte's
// low seven bits plus 1 reach the high bit only for DEL, plus 0x60 only from " " up; no sum
// carries into the next byte.
constexpr std::uint64_t notPrintable(std::uint64_t word) {
  const std::uint64_t low = word & kLowBits;
  return (word | (low + kEveryByte) | ~(low + 0x60 * kEveryByte)) & kHighBits;
}

// The word in plain ASCII (kAsciiOfByte), byte for byte. Printable ASCII, the usual word, is
// kept as it is, and so is a callsign whose only other byte is Ø, which becomes the zero it
// stands for; any other word goes through the table byte by byte.
inline std::uint64_t asciiWord(std::uint64_t word) {
  constexpr unsigned char kSlashedZero = 216;
  static_assert(kAsciiOfByte[kSlashedZero] == '0');
  const std::uint64_t slashedZeros = zeroBytes(word ^ (kSlashedZero * kEveryByte));
  word ^= (slashedZeros >> 7) * (kSlashedZero ^ '0');
  if (notPrintable(word) == 0) return word;
  std::uint64_t ascii = 0;
  for (int i = 0; i < 8; ++i)
    ascii |= std::uint64_t{static_cast<unsigned char>(kAsciiOfByte[(word >> (8 * i)) & 0xFF])} << (8 * i);
  return ascii;
}

}  // namespace short_text

// The field's value without the spaces around it.
template <std::size_t Width>
[[gnu::always_inline]] inline ShortText trimmedShortText(FixedField<Width> field) {
  using namespace short_text;
  static_assert(Width <= ShortText::kMostBytes);
  // Bytes past the field's width read as spaces.
  std::uint64_t word = firstBytesAt<Width>(field.chars) | (kSpaces & ~firstBytes(Width));
  const std::uint64_t textBytes = ~zeroBytes(word ^ kSpaces) & kHighBits;  // the high bit of each non-space
  ShortText text;
  if (textBytes == 0) return text;
  const std::size_t lead = static_cast<std::size_t>(std::countr_zero(textBytes)) / 8,
                    last = static_cast<std::size_t>(63 - std::countl_zero(textBytes)) / 8;
  // Moved to the start, with spaces coming in behind it; a value of the log rarely has spaces
  // before it.
  if (lead != 0) word = word >> (8 * lead) | (kSpaces & ~(~std::uint64_t{0} >> (8 * lead)));
  storeWord(word, text.chars);
  text.size = last + 1 - lead;
  return text;
}

inline bool ShortText::isDigits() const {
  using namespace short_text;
  // A byte is a digit when it differs from "0" by less than ten: its high bit is clear and
  // adding 0x76 leaves it clear (no carry reaches the next byte, the byte being below 0x80).
  const std::uint64_t fromZero = wordOf(chars) ^ ('0' * kEveryByte);
  const std::uint64_t notDigits = (((fromZero & kLowBits) + 0x76 * kEveryByte) | fromZero) & kHighBits;
  return size != 0 && (notDigits & firstBytes(size)) == 0;
}

inline bool ShortText::holdsSpace() const {
  using namespace short_text;
  return (zeroBytes(wordOf(chars) ^ kSpaces) & firstBytes(size)) != 0;
}

inline ShortText ShortText::ascii() const {
  ShortText converted;
  short_text::storeWord(short_text::asciiWord(short_text::wordOf(chars)), converted.chars);
  converted.size = size;
  return converted;
}

inline ShortText ShortText::alignedRight(std::size_t width) const {
  using namespace short_text;
  assert(width < kMostBytes);
  const std::size_t pad = width > size ? width - size : 0;
  ShortText aligned;
  storeWord(wordOf(chars) << (8 * pad) | (kSpaces & firstBytes(pad)), aligned.chars);
  aligned.size = size + pad;
  return aligned;
}

}  // namespace vc
