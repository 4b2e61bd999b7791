#include "exports/text_cursor.h"

#include <charconv>

namespace vc {
namespace {

// The text is lengthened this much beyond the room asked for, so that it is lengthened once in
// many records. Its capacity grows in large steps, and the room a caller reserved is used before
// it does.
constexpr std::size_t kGrowthStep = 32 * 1024;

}  // namespace


void TextPen::putLongNumber(std::size_t value) {
  at_ = std::to_chars(at_, at_ + kMostNumberDigits, value).ptr;
}

TextCursor::TextCursor(ExportText& out) : out_(out), at_(out.size()) {}

void TextCursor::grow(std::size_t count) { out_.resize(at_ + count + kGrowthStep); }

void TextCursor::rewrite(std::size_t at, std::size_t count, std::string_view text) {
  assert(at + count <= at_);
  if (text.size() > count) room(text.size() - count);
  char* const start = out_.data() + at;
  std::memmove(start + text.size(), start + count, at_ - at - count);
  std::memcpy(start, text.data(), text.size());
  at_ = at_ - count + text.size();
}

}  // namespace vc
