#include "exports/text_cursor.h"

#include <algorithm>
#include <charconv>

namespace vc {
namespace {

// Windows-1252 bytes 192 to 255 by their base letter; Ø (216) is the callsigns' zero.
constexpr std::string_view kLettersFrom192 = "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

constexpr std::size_t kLeastGrowth = 4096;

}  // namespace

constexpr std::array<char, 256> kAsciiOfByte = [] {
  std::array<char, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte)
    table[byte] = byte >= 192 ? kLettersFrom192[byte - 192] : byte >= 32 && byte < 127 ? static_cast<char>(byte) : '?';
  return table;
}();

TextCursor::TextCursor(std::string& out) : out_(out), at_(out.size()) {
  // The room the caller reserved is used before any growing.
  out_.resize(std::max(out_.capacity(), at_ + kLeastGrowth));
  begin_ = out_.data();
  end_ = out_.size();
}

void TextCursor::grow(std::size_t count) {
  out_.resize(std::max(2 * out_.size(), at_ + count + kLeastGrowth));
  begin_ = out_.data();
  end_ = out_.size();
}

void TextCursor::putLongNumber(std::size_t value) {
  constexpr std::size_t kMostDigits = 20;
  char* at = room(kMostDigits);
  at_ = static_cast<std::size_t>(std::to_chars(at, at + kMostDigits, value).ptr - begin_);
}

}  // namespace vc
