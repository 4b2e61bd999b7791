/*
 * Formats numbers, grows the text buffer and moves by print zones, blank lines and form feeds.
 * Text itself goes through the header's cursor functions, so growing must carry the cursor into
 * the new buffer.
 */
#include "reports/line_printer.h"

#include <algorithm>

namespace vc {
namespace {

constexpr int kZoneWidth = 14;

}  // namespace

NumberText::NumberText(std::int64_t value) {
  chars_[--first_] = ' ';
  // Negating as unsigned also works for the lowest 64-bit value, whose magnitude doesn't fit the
  // signed type.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do {
    chars_[--first_] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  chars_[--first_] = value < 0 ? '-' : ' ';
}

void LinePrinter::reserve(std::size_t bytes) {
  if (capacity_ < bytes + kSlack) growTo(bytes + kSlack);
}

void LinePrinter::growTo(std::size_t capacity) {
  const std::size_t kept = used();
  std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(capacity);
  if (kept > 0) std::memcpy(buffer.get(), buffer_.get(), kept);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
  cursor_.at = buffer_.get() + kept;
}

LinePrinter& LinePrinter::nextZone() {
  // Column 14 gives 0 and a move to 15; column 15 gives 1 and a move to 29.
  const int zonesPassed = (cursor_.column - 1) / kZoneWidth;
  return tab((zonesPassed + 1) * kZoneWidth + 1);
}

LinePrinter& LinePrinter::blankLines(int count) {
  for (int i = 0; i < count; ++i) endLine();
  return *this;
}

LinePrinter& LinePrinter::formFeed() {
  text("\f");
  return endLine();
}

std::string_view LinePrinter::bytes() {
  // Writing an empty item turns the spaces still owed into bytes.
  text("");
  return std::string_view(buffer_.get(), used());
}

}  // namespace vc
