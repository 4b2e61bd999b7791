#include "reports/line_printer.h"

namespace vc {
namespace {

constexpr int kZoneWidth = 14;

}  // namespace

void LinePrinter::reserve(std::size_t bytes) {
  if (capacity_ < bytes + kSlack) growTo(bytes + kSlack);
}

void LinePrinter::growTo(std::size_t capacity) {
  std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(buffer.get(), buffer_.get(), size_);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
}

LinePrinter& LinePrinter::nextZone() {
  const int zonesPassed = (column_ - 1) / kZoneWidth;
  pad((zonesPassed + 1) * kZoneWidth + 1 - column_);
  return *this;
}

LinePrinter& LinePrinter::blankLines(int count) {
  for (int i = 0; i < count; ++i) endLine();
  return *this;
}

LinePrinter& LinePrinter::formFeed() {
  text("\f");
  return endLine();
}

}  // namespace vc
