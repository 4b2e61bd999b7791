/*
 * Checks which chapters each mode still needs, given the chapter table and three lists of worked
 * numbers, and then the texts shown for them. Table order and duplicate handling are part of what
 * is checked, so the results are compared unsorted.
 */
#include "aids/chapters_needed.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Keeps the order of the list, so 012 must come before 003 as it does in the table.
std::vector<std::string> numbers(const std::vector<ChapterRecord>& chapters) {
  std::vector<std::string> found;
  for (const ChapterRecord& c : chapters) found.push_back(c.number);
  return found;
}

// 088 stands in the table, but the chapter field takes 88 as clearing the row: it can't be worked.
TEST(ChaptersNeededTest, EachModeNeedsTheTableLessItsWorkedChaptersNonMembersAndTheClosingRecord) {
  // 003 appears twice but is expected once, at its first place. With 599, 088 and 999 left out, an
  // unworked mode needs 012, 003 and 045.
  const std::vector<ChapterRecord> table = {{"012", "Kestrelfield"}, {"003", "Ashby"},  {"599", "Non-member"},
                                            {"088", "Cleared"},      {"045", "Harrow Vale"},
                                            {"003", "Again"},        {"999", "End of table"}};
  struct Case {
    const char* what;
    std::array<std::vector<std::string>, 3> worked;
    std::array<std::vector<std::string>, 3> needed;
  };
  // An empty brace pair stands for three empty lists. In the third case " 012 " counts as 012
  // despite its spaces, and the worked 599 changes nothing, leaving 003 and 045.
  const Case cases[] = {
      {"nothing worked", {}, {{{"012", "003", "045"}, {"012", "003", "045"}, {"012", "003", "045"}}}},
      {"each mode its own",
       {{{"003"}, {"012", "045"}, {}}},
       {{{"012", "045"}, {"003"}, {"012", "003", "045"}}}},
      {"worked as listed, with spaces and non-members", {{{" 012 ", "599"}, {}, {}}}, {{{"003", "045"}, {"012", "003", "045"}, {"012", "003", "045"}}}},
      {"everything", {{{"003", "012", "045"}, {"045", "012", "003"}, {"012", "045", "003"}}}, {}},
  };
  for (const Case& c : cases) {
    const auto needed = chaptersNeeded(table, c.worked);
    for (std::size_t mode = 0; mode < 3; ++mode) EXPECT_EQ(numbers(needed[mode]), c.needed[mode]) << c.what << " " << mode;
  }
}

TEST(ChaptersNeededTest, LinesAndCaptions) {
  // The space at the end of the name is dropped, and two spaces separate number and name.
  EXPECT_EQ(neededChapterLine({"012", "Kestrelfield Chapter "}), "012  Kestrelfield Chapter");
  EXPECT_EQ(neededCaption(ChapterMode::Phone, 37), "Phone: 37 needed");
  EXPECT_EQ(neededCaption(ChapterMode::CW, 0), "CW: 0 needed");
  EXPECT_EQ(neededCaption(ChapterMode::Digital, 1), "Digital: 1 needed");
}

}  // namespace
}  // namespace vc
