#pragma once
// Builds text the way a line printer lays it out: items placed by column (columns count from
// 1), numbers with a sign position and a trailing space, 14-column print zones, and lines
// left open so that the next statement continues them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vc {

class LinePrinter {
 public:
  // Pads with spaces up to column n; when the line is already past column n, ends it and pads
  // the new line with n - 1 spaces.
  LinePrinter& tab(int column);
  // Writes the text unchanged, trailing spaces included.
  LinePrinter& text(std::string_view item);
  // A sign position (a space, or "-" when negative), the digits, then one space.
  LinePrinter& number(std::int64_t value);
  // Pads to the start of the next print zone; zones start at columns 1, 15, 29, ...
  LinePrinter& nextZone();
  // Ends the line with CR LF; on an empty line this makes a blank line.
  LinePrinter& endLine();
  LinePrinter& blankLines(int count);
  // A line holding only a form feed.
  LinePrinter& formFeed();

  const std::string& bytes() const { return bytes_; }
  std::string takeBytes() { return std::move(bytes_); }

 private:
  void pad(int count);

  std::string bytes_;
  int column_ = 1;
};

}  // namespace vc
