#include "reports/line_printer.h"

namespace vc {
namespace {

constexpr int kZoneWidth = 14;

}  // namespace

void LinePrinter::pad(int count) {
  if (count <= 0) return;
  bytes_.append(static_cast<std::size_t>(count), ' ');
  column_ += count;
}

LinePrinter& LinePrinter::tab(int column) {
  if (column_ > column) endLine();
  pad(column - column_);
  return *this;
}

LinePrinter& LinePrinter::text(std::string_view item) {
  bytes_ += item;
  column_ += static_cast<int>(item.size());
  return *this;
}

LinePrinter& LinePrinter::number(std::int64_t value) {
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  text(value < 0 ? "-" : " ");
  text(std::to_string(magnitude));
  return text(" ");
}

LinePrinter& LinePrinter::nextZone() {
  const int zonesPassed = (column_ - 1) / kZoneWidth;
  pad((zonesPassed + 1) * kZoneWidth + 1 - column_);
  return *this;
}

LinePrinter& LinePrinter::endLine() {
  bytes_ += "\r\n";
  column_ = 1;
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
