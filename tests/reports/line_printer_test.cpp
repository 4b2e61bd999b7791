#include <gtest/gtest.h>

#include <functional>

#include "reports/line_printer.h"

namespace vc {
namespace {

TEST(LinePrinter, PlacesItemsByColumnLikeALinePrinter) {
  const struct {
    const char* what;
    std::function<void(LinePrinter&)> print;
    std::string bytes;
  } cases[] = {
      {"tab pads up to the column", [](LinePrinter& p) { p.tab(4).text("ab").endLine(); }, "   ab\r\n"},
      {"tab to the column the line stands at adds nothing",
       [](LinePrinter& p) { p.text("abc").tab(4).text("d").endLine(); }, "abcd\r\n"},
      {"tab behind the line starts a new one", [](LinePrinter& p) { p.text("abcde").tab(3).text("f").endLine(); },
       "abcde\r\n  f\r\n"},
      {"numbers carry a sign position and a trailing space",
       [](LinePrinter& p) { p.number(12).number(-7).number(0).endLine(); }, " 12 -7  0 \r\n"},
      {"a number wider than 16 bits", [](LinePrinter& p) { p.number(9'663'676'416).endLine(); }, " 9663676416 \r\n"},
      {"next zone from inside a zone", [](LinePrinter& p) { p.text("  012").nextZone().text("x").endLine(); },
       "  012         x\r\n"},
      {"next zone from a zone's first column moves a whole zone",
       [](LinePrinter& p) { p.nextZone().text("x").endLine(); }, std::string(14, ' ') + "x\r\n"},
      {"text keeps its trailing spaces", [](LinePrinter& p) { p.text("SAM    ").endLine(); }, "SAM    \r\n"},
      {"blank lines and a form feed", [](LinePrinter& p) { p.blankLines(2).formFeed(); }, "\r\n\r\n\f\r\n"},
  };
  for (const auto& c : cases) {
    LinePrinter printer;
    c.print(printer);
    EXPECT_EQ(printer.bytes(), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace vc
