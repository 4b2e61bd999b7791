/*
 * Checks the bytes LinePrinter builds from chained calls, each case on a printer of its own. Where
 * an item lands depends on what the line already holds, so the order of calls decides the result.
 * Columns count from 1, and a line ends in CR LF.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reports/line_printer.h"

namespace vc {
namespace {

TEST(LinePrinter, PlacesItemsByColumnLikeALinePrinter) {
  // Zones are 14 columns wide: after the five characters of "  012", nextZone() adds nine blanks
  // and x lands in column 15. From column 1 it adds all 14, as the line already stands at the
  // start of a zone.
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
      {"a tab before the line end keeps its spaces", [](LinePrinter& p) { p.text("a").tab(5).endLine(); },
       "a   \r\n"},
      {"a row places its items as tabs and texts do, a line end included",
       [](LinePrinter& p) {
         using Placed = LinePrinter::Placed;
         // After "x ab" the line stands at column 5, so column 2 lies behind it and c goes on a
         // new line. From column 3, 27 blanks lead to d in column 30, and the empty text at 33
         // still adds the two blanks before it.
         p.text("x").row(Placed{3, "ab"}, Placed{2, "c"}, Placed{30, "d"}, Placed{33, ""}).endLine();
       },
       "x ab\r\n c" + std::string(27, ' ') + "d  \r\n"},
      {"a tab far out at the very end", [](LinePrinter& p) { p.text("a").tab(40); }, "a" + std::string(38, ' ')},
      {"items of every short length",
       [](LinePrinter& p) {
         // With n = 0 the line is still at column 1 and tab(1) adds nothing; after any longer text
         // column 1 lies behind, so the tab breaks the line.
         for (int n = 0; n <= 20; ++n) p.text(std::string(static_cast<std::size_t>(n), static_cast<char>('a' + n))).tab(1);
       },
       [] {
         std::string bytes;
         for (int n = 0; n <= 20; ++n)
           bytes += std::string(static_cast<std::size_t>(n), static_cast<char>('a' + n)) + (n > 0 ? "\r\n" : "");
         return bytes;
       }()},
      {"a long text outgrows the room it started with",
       [](LinePrinter& p) {
         p.reserve(10);
         // Each line takes 22 bytes, 19 before the x and two after it, so 5000 lines come to
         // 110,000 bytes against the 10 reserved.
         for (int i = 0; i < 5000; ++i) p.number(i).tab(20).text("x").endLine();
       },
       [] {
         std::string bytes;
         for (int i = 0; i < 5000; ++i) {
           const std::string number = " " + std::to_string(i) + " ";
           // The longest number text, " 4999 ", has six characters, so the count of blanks cannot
           // fall below zero.
           bytes += number + std::string(19 - number.size(), ' ') + "x\r\n";
         }
         return bytes;
       }()},
  };
  for (const auto& c : cases) {
    // A new printer for each case starts at column 1 with no bytes, so a case that leaves its line
    // open cannot shift the next.
    LinePrinter printer;
    c.print(printer);
    EXPECT_EQ(printer.bytes(), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace vc
